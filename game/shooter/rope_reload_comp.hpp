#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "foundation/timers/timer.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/vector3.hpp"

namespace TheGame::Scripts {

/// A shooter whose next hook is being reloaded.
struct RopeReloadComp : Nuvak::Ecs::IComponent {
  /// The scale the reloaded hook's model grows back to.
  plat::Vector3 originalSize;
  /// The gun's rope end.
  plat::Ref<plat::Transform> ropeParent;
  /// The hook being reloaded.
  Nuvak::Ecs::Entity rope;
  NuvakLib::Utils::Timer scaleDownTimer;
  NuvakLib::Utils::Timer scaleUpTimer;
};

}  // namespace TheGame::Scripts
