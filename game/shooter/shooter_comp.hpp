#pragma once

#include <cstdint>
#include <vector>

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace TheGame::Scripts {

/// A shooter: a character with a rope gun and its hooks.
struct ShooterComp : Nuvak::Ecs::IComponent {
  /// The level's controller entity.
  Nuvak::Ecs::Entity controller;
  /// The hook entities, index 0 fired first.
  std::vector<Nuvak::Ecs::Entity> ropes;
  /// The hit of the tap to fire at.
  plat::RaycastHit ropeHit;
  /// Hooks fired so far: the index of the next one.
  std::int32_t ropeIx = 0;
  /// Hooks anchored so far.
  std::int32_t ropeCount = 0;
  /// The character's model entity (with AnimatorComp).
  Nuvak::Ecs::Entity characterModel;
  /// The gun's model entity (with AnimatorComp).
  Nuvak::Ecs::Entity gunModel;
  /// Muzzle effect.
  plat::Ref<plat::ParticleSystem> vfx;
  /// Seconds of each reload half (shrink, then grow).
  float ropeReloadDuration = 0.0f;
  /// The gun's rope end; hooks are mounted on it.
  plat::Ref<plat::Transform> ropeEndTransform;
  /// Points along the gun that pin the rope's last segments.
  plat::Ref<plat::Transform> ropeSecondTrans;
  plat::Ref<plat::Transform> ropeThirdTrans;
  plat::Ref<plat::Transform> ropeFourthTrans;
};

}  // namespace TheGame::Scripts
