#pragma once
// The fixture of the creative tools on the fixture level: a fresh GUI in the
// Player on the headless screen (1080 x 1920, on which the tools' 450 x 720
// canvas is scaled by 2.4), with the pointer driven in canvas units from the
// top-left corner, and the level's currency counter at the screen pixels
// (100, 1200) to (300, 1300).

#include <functional>
#include <string>

#include "platform/io/json.hpp"
#include "platform/math/vector2.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {

class ToolsTest : public LevelPlayTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Loads the fixture level with the counter (after `change` edited it) and
  /// runs its first frame in Game.
  void PlayTools(const std::function<void(plat::Json&)>& change = {});

  static float CanvasScale();
  /// The platform's pointer position (bottom-left origin) of a canvas point.
  static plat::Vector2 ScreenPoint(plat::Vector2 canvas);
  static void MoveTo(plat::Vector2 canvas);
  /// Press at a canvas point in one frame, release in the next.
  static void Click(plat::Vector2 canvas);
  static void Type(const std::string& text);
};

}  // namespace TheGame::Scripts::test
