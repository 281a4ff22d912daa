#pragma once
// The capture-mode anchoring (Game). An arrived hook whose hit collider has a
// rigid body is anchored: its shooter counts it, it catches the fragments
// within the destruction radius (ThrewRopeComp, pulled beyond the anchoring
// distance + 1), is joined to that body by a spring hinge (100, 70) with
// collision between the two, becomes a solid dynamic body and asks whether
// its shooter may start pulling (RopePullCheckComp). The caught fragments are
// not handed to the building: the hooks' activators break it.
//
// A hit without a collider or without a rigid body logs the warning
// "AAAAAAAAAAAA" and is replaced by the hit of a ray of length 3 from the hook
// towards its end point on "Destructable" (empty when it meets nothing), tried
// again in the next frame.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/capture/cpi_detection_fix_comp.hpp"

namespace TheGame::Scripts::cpiScripts {

class CpiDetectionFixSystem : public Nuvak::Ecs::System {
 public:
  static constexpr float RetryRayLength = 3.0f;

  Nuvak::Ecs::Filter<CpiDetectionFixComp> detectionFixFilter;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("detectionFixFilter", detectionFixFilter); }

  void Update() override;
};

}  // namespace TheGame::Scripts::cpiScripts
