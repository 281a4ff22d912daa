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

#include <optional>

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/level_settings.hpp"
#include "game/shooter/rope_movement_comp.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "game/shooter/threw_rope_comp.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/raycast_hit.hpp"
#include "platform/physics/rigidbody.hpp"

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

  /// Whether a flying hook at `position` has arrived, and with which hit: the
  /// sphere cast's towards its end point, else the tap's once it is within
  /// ArrivalDistance of that point. None while it flies on.
  static std::optional<plat::RaycastHit> Arrival(plat::Vector3 position, const RopeMovementComp& m);
  /// The rope of a hook anchored at `position`: the colliders within the
  /// destruction radius on "Destructable" and the pull distance from its shooter.
  static ThrewRopeComp AnchoredRope(plat::Vector3 position, Nuvak::Ecs::Entity shooter, const ShooterComp& sc,
                                    const Controller::Components::ControllerComp& c);
  /// Joins the hook by a spring hinge to the body (none: to its place in the world).
  static void AddSpringHinge(plat::GameObject& hook, plat::Rigidbody* body);

 private:
  void Anchor(Nuvak::Ecs::Entity hook, const RopeMovementComp& m, const plat::RaycastHit& hit);
};

}  // namespace TheGame::Scripts
