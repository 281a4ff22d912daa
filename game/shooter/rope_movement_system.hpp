#pragma once
// Flight (Game): each hook with RopeMovementComp moves on the straight line
// from its start to its end point as its reach timer runs, and turns towards
// the tapped point (frame-rate independent, sharpness 50). It stops at the end
// point and stays in flight until the anchoring removes RopeMovementComp.

#include "bridge/components/transform_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/shooter/rope_movement_comp.hpp"

namespace TheGame::Scripts {

class RopeMovementSystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<Nuvak::NuvakEcsYondraIntegration::TransformComp, RopeMovementComp> ropeMovementFilter;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("ropeMovementFilter", ropeMovementFilter); }

  void Update() override;
};

}  // namespace TheGame::Scripts
