#pragma once
// Persons turning into ragdolls (every physics state, capture mode or not). A
// person with CpiRagdollComp whose animated object is active casts a ray
// straight down from each leg point, groundCheckDistance long, on the default
// ray-cast layers; unless both meet something it loses CpiRagdollComp, its
// animated object's entity activates its ragdoll and the animated object is
// deactivated. A person tagged CpiRagdollPersonTag whose object is active does
// the same with its own ragdoll in the frame after a collision began.

#include "bridge/components/ragdoll_comp.hpp"
#include "bridge/physics/on_collision_enter_event_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/capture/cpi_ragdoll_comp.hpp"
#include "game/capture/cpi_ragdoll_person_tag.hpp"

namespace TheGame::Scripts::cpiScripts {

class CpiRagdollSystem : public Nuvak::Ecs::System {
 public:
  using RagdollComp = Nuvak::NuvakEcsYondraIntegration::RagdollComp;
  using OnCollisionEnterEventComp =
      Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::OnCollisionEnterEventComp;

  Nuvak::Ecs::Filter<CpiRagdollComp> ragdollFilter;
  Nuvak::Ecs::Filter<RagdollComp, OnCollisionEnterEventComp> ragdollPersonFilter =
      Nuvak::Ecs::Filter<RagdollComp, OnCollisionEnterEventComp>().Tag<CpiRagdollPersonTag>();

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("ragdollFilter", ragdollFilter);
    v("ragdollPersonFilter", ragdollPersonFilter);
  }

  void Update() override;
};

}  // namespace TheGame::Scripts::cpiScripts
