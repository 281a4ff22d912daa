#pragma once
// The tuning scene: a 300-fragment building of three walls of box pieces on a
// ground, torn down the way a level does it. Hooks fly from a shooter at their
// targets and anchor where a sphere cast (radius 0.7, length 1.25) meets the
// building, each joined by a spring hinge (spring 100, damper 70) to the
// fragment it hit, with every fragment within the radius appended to hookedCols.
// Then the hooks turn dynamic, the shooter walks back, and each hook whose rope
// is taut is pulled toward the shooter with (S - H) x f, its caught fragments
// with dir x f + (0, -1, 0). The percentage is computed every frame from the
// listed clusters, and the rest test is the level end's, over every fragment.
// Runs on a fresh engine (the caller resets it); the building is threeWalls().

#include <vector>

#include "platform/math/vector3.hpp"

namespace plat::test {

struct TuningSettings {
  /// Points on the building the hooks are fired at.
  std::vector<Vector3> hooks;
  /// The destruction radius within which a hook catches fragments.
  float radius = 2.0f;
  /// The rope's pull force f.
  float pullForce = 3.0f;
  int seed = 5;
  /// In front of the building's open side.
  Vector3 shooter{0.0f, 0.0f, -14.0f};
  float moveDistance = 5.0f;
  float moveDuration = 2.0f;
  /// Simulated seconds after the destruction starts before giving up on rest.
  float maxSeconds = 20.0f;
};

struct TuningResult {
  int percentage = 0;
  bool rested = false;
  /// Simulated seconds from the destruction start to the end of the rest test.
  float seconds = 0.0f;
  /// Colliders appended to hookedCols.
  int hooked = 0;
};

class TuningDriver;

/// The scene built and fired, its destruction started; step() runs it on.
class TuningScene {
 public:
  explicit TuningScene(const TuningSettings& settings);
  /// One frame of the frame loop; false once the run has ended.
  bool step(float seconds);
  const TuningResult& result() const;
  /// Every fragment of the building.
  int fragmentCount() const;

 private:
  TuningDriver* driver_;
};

/// Builds the scene and runs it at 60 frames per second until it ends.
TuningResult runTuningScene(const TuningSettings& settings);

/// Hooks spread over the lower half of the wall facing the shooter.
std::vector<Vector3> goodHooks();
/// One hook at a corner.
std::vector<Vector3> poorHooks();

}  // namespace plat::test
