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
  /// The level's controller, whose destruction percentage starts the run.
  Nuvak::Ecs::Entity controller;
  /// What the person runs away from.
  plat::Ref<plat::Transform> building;
  plat::Ref<plat::Animator> animator;
  float speed = 0.0f;
  /// Horizontal unit vector away from the building.
  plat::Vector3 moveDir;
  bool isRun = false;

  template <class V>
  void fields(V& v) {
    v("building", building);
    v("animator", animator);
    v("speed", speed);
  }
};

}  // namespace TheGame::Scripts::cpiScripts
