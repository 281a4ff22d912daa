/*
 * Collects the scene values for a shooter and passes them to a visitor through fields(), base
 * class first, each under a string key. GetComponentData is only declared here; it hands the
 * result back as a std::any for one world.
 */
#pragma once

#include <any>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/authoring/serialized_component.hpp"
#include "game/shooter/shooter_comp.hpp"

namespace TheGame::Scripts {

/// Authors a shooter: the gun's rope end and pins, the character and gun
/// models (as their entities) and the muzzle effect.
class ShooterSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<ShooterComp> {
 public:
  ShooterSerialized() = default;
  ShooterSerialized(const ShooterSerialized&) = default;

  plat::Ref<plat::Transform> ropeEndTransform;
  plat::Ref<plat::Transform> ropeSecondPos;
  plat::Ref<plat::Transform> ropeThirdPos;
  plat::Ref<plat::Transform> ropeFourthPos;
  float ropeReloadDuration = 0.2f;
  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> character;
  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> gun;
  plat::Ref<plat::ParticleSystem> vfx;

  // The quoted keys are separate from the member names, so renaming a member alone leaves its key
  // as it was.
  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("ropeEndTransform", ropeEndTransform);
    v("ropeSecondPos", ropeSecondPos);
    v("ropeThirdPos", ropeThirdPos);
    v("ropeFourthPos", ropeFourthPos);
    v("ropeReloadDuration", ropeReloadDuration);
    v("character", character);
    v("gun", gun);
    v("vfx", vfx);
  }

  // std::any hides the type, so a caller has to cast to exactly the type stored.
  std::any GetComponentData(Nuvak::Ecs::World& world) override;
};

}  // namespace TheGame::Scripts
