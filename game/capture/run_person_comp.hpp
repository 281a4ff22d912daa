#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/vector3.hpp"

namespace TheGame::Scripts::cpiScripts {

/// A person that runs from the building once it starts to break.
struct RunPersonComp : Nuvak::Ecs::IComponent {
  Nuvak::Ecs::Entity controller;
  plat::Ref<plat::Transform> building;
  plat::Ref<plat::Animator> animator;
  float speed = 0.0f;
  plat::Vector3 moveDir;
  bool isRun = false;
};

}  // namespace TheGame::Scripts::cpiScripts
