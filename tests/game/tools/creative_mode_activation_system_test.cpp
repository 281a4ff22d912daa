// The creative-mode unlock on the fixture level: the counter held for 5 s on
// the pause screen (not in play) asks for the password, typing it unlocks
// creative mode and the system switches itself off with its GUI host; a level
// started with creative mode on has nothing to unlock.

#include "game/tools/creative_mode_activation_system.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/find_objects.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/text/md5.hpp"
#include "shell/creative/immediate_gui_helper.hpp"
#include "shell/tools/login_password.hpp"
#include "tests/game/tools/tools_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using CreativeMode::CreativeModeActivationSystem;
using States = LevelController::States;

class CreativeModeActivationSystemTest : public ToolsTest {
 protected:
  static CreativeModeActivationSystem& Activation() { return System<CreativeModeActivationSystem>(); }
  static int Hosts(const std::string& name) {
    int n = 0;
    for (const auto* host : plat::findObjectsOfType<CreativeMode::ImmediateGuiHelper>())
      if (host->gameObject().name() == name) ++n;
    return n;
  }
  static void HoldCounter() {
    plat::InputDriver::moveTo({200, 1250});
    plat::InputDriver::press();
  }
};

TEST_F(CreativeModeActivationSystemTest, HoldingTheCounterWhilePausedThenTypingThePasswordUnlocks) {
  LoginPassword::SetDigestForTests(plat::md5UpperHex("Frame42"));
  PlayTools();
  EXPECT_TRUE(Activation().active);
  EXPECT_EQ(Hosts("CreativeModeActivationSystem"), 1);

  HoldCounter();
  frames(330);
  EXPECT_FALSE(Activation().unlock.askPassword) << "held in play, not on the pause screen";

  Manager().newState = States::Paused;
  int held = 0;
  while (!Activation().unlock.askPassword && held < 400) {
    frames(1);
    ++held;
  }
  EXPECT_NEAR(held, 300, 2) << "5 s of 1/60 s frames";
  plat::InputDriver::release();
  frames(1);

  Click({200, 160});  // the password field
  Type("Frame4");
  EXPECT_FALSE(CreativeModeActivationSystem::CreativeModeOn());
  EXPECT_TRUE(Activation().active);
  Type("2");
  EXPECT_TRUE(CreativeModeActivationSystem::CreativeModeOn());
  EXPECT_FALSE(Activation().active);
  frames(1);
  EXPECT_EQ(Hosts("CreativeModeActivationSystem"), 0);
  EXPECT_FALSE(log().contains("Frame42"));
}

TEST_F(CreativeModeActivationSystemTest, ALevelStartedWithCreativeModeOnHasNothingToUnlock) {
  CreativeMode::CreativeModeUnlock::SetCreativeModeOn(true);
  PlayTools();
  EXPECT_FALSE(Activation().active);
  EXPECT_EQ(Hosts("CreativeModeActivationSystem"), 0);
  Manager().newState = States::Paused;
  HoldCounter();
  frames(330);
  EXPECT_FALSE(Activation().unlock.askPassword);
}

}  // namespace
}  // namespace TheGame::Scripts::test
