#pragma once
// The fixture of capture mode: the game fixture's level in capture mode, saved
// as the scene "Capture", with its shooters 14 in front of the building (so
// that a pull has room before the stop 10 from the shooter), the start
// screen, coin and popup templates, and the one-pull states (1 s, back to idle at their end) in
// the shooters' animator controllers. Keys reach it through plat::InputDriver.

#include <functional>
#include <string>

#include "platform/input/key_code.hpp"
#include "platform/io/json.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {

class CaptureTest : public LevelPlayTest {
 protected:
  static constexpr float ShooterZ = -14.0f;

  void SetUp() override;

  /// Writes "Capture" (after `change` edited it), loads it and runs its first frame in Game.
  void PlayCapture(const std::function<void(plat::Json&)>& change = {});
  /// A key pressed in the next frame (run here) and released after it.
  static void PressKey(plat::KeyCode key);
  /// The controller's RopeComp::pullForce.
  static float PullForce();
  /// Whether the shooter takes a tap now: its turn, not reloading, both models idle.
  static bool Ready(int shooter);
  /// Waits until the shooter is ready, fires its next hook where the camera
  /// shows the world point and waits until the hook is anchored; false when
  /// either wait times out.
  bool FireAndAnchor(int shooter, plat::Vector3 at);
  /// FireAndAnchor at a point of the building's front.
  bool FireAndAnchor(int shooter, float x, float y) { return FireAndAnchor(shooter, {x, y, BuildingFrontZ}); }
};

}  // namespace TheGame::Scripts::test
