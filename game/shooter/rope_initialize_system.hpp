#pragma once
// Firing (Game): for each shooter marked with PrepareRopeTag, its next hook
// leaves the gun for ShooterComp::ropeHit. The hook is detached where it is,
// its rope is given 1.5 times the tap distance in segments of 1.75 (rounded up;
// a tap at distance 0 gives no segments), its collider becomes a trigger, and
// it gets RopeMovementComp: from where it is to the hit point moved out along
// the hit normal by its local scale x / 1.75, in RopeComp::reachTime seconds.
// When hooks are left the shooter starts reloading the next one
// (RopeReloadComp). Haptics, the hook's shot sound, the muzzle effect and the
// models' fire states play. An effect or sound that is not set is skipped.
//
// The flight component is applied when the walk ends, so the flight begins in
// the same frame.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/shooter/prepare_rope_tag.hpp"
#include "game/shooter/shooter_comp.hpp"

namespace TheGame::Scripts {

class RopeInitializeSystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<ShooterComp> ropeFilter = Nuvak::Ecs::Filter<ShooterComp>().Tag<PrepareRopeTag>();

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("ropeFilter", ropeFilter); }

  void Update() override;

  /// The rope's point count for a tap at that distance: ceil(1.5 d / 1.75), in single precision.
  static int SegmentCountFor(float distance);
};

}  // namespace TheGame::Scripts
