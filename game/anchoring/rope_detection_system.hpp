#pragma once
// Anchoring (Game, every physics step): a flying hook anchors where a sphere
// cast (radius 0.7, length 1.25) towards its end point meets the building, or,
// when nothing is met, once it is within 0.1 of its end point, at the tap's
// hit. Anchoring ends the flight (RopeMovementComp goes), plays the hook's
// effect and haptics, counts the anchored hook on its shooter, catches every
// fragment within the destruction radius, gives the hook ThrewRopeComp (pulled
// once its shooter is farther than the anchoring distance + 1), joins it by a
// spring hinge (100, 70) to the body it hit (none: to the world) and lists the
// caught colliders in the building's hookedCols. When the shooter's hooks are
// all anchored the controller gets DestructionPermitTag.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/level/level_settings.hpp"
#include "game/shooter/rope_movement_comp.hpp"

namespace TheGame::Scripts {

class RopeDetectionSystem : public Nuvak::Ecs::System {
 public:
  static constexpr float CastRadius = 0.7f;
  static constexpr float CastLength = 1.25f;
  static constexpr float ArrivalDistance = 0.1f;
  static constexpr float HingeSpring = 100.0f;
  static constexpr float HingeDamper = 70.0f;
  /// Rope length beyond the anchoring distance before the pull starts.
  static constexpr float RopeSlack = 1.0f;

  Nuvak::Ecs::Filter<RopeMovementComp> movingRopeFilter;
  LevelSettings* levelSettings = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("movingRopeFilter", movingRopeFilter);
    v("levelSettings", levelSettings);
  }

  void FixedUpdate() override;

 private:
  void Anchor(Nuvak::Ecs::Entity hook, const RopeMovementComp& m, const plat::RaycastHit& hit);
};

}  // namespace TheGame::Scripts
