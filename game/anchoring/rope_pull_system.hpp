#pragma once
// The pull (Destruction, every physics step). Each anchored hook whose shooter
// is farther from it than its pullDistance is pulled towards the shooter with
// (S - H) x RopeComp::pullForce (the farther, the harder), and each fragment it
// caught with the unit direction to the shooter x pullForce plus (0, -1, 0).
// Fragments that are gone or have no rigid body get nothing.

#include "bridge/components/transform_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/shooter/threw_rope_comp.hpp"

namespace TheGame::Scripts {

class RopePullSystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<Nuvak::NuvakEcsYondraIntegration::TransformComp, ThrewRopeComp> ropeFilter;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("ropeFilter", ropeFilter); }

  void FixedUpdate() override;
};

}  // namespace TheGame::Scripts
