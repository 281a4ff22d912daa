/*
 * Checks the test-mode overlay: when it starts and ends, and what its text says about frame rates
 * and the advertisement stopwatch. Test mode is a stored preference that the system looks at in
 * Awake and again in Update, where it also samples the frame time. The overlay is drawn by an
 * immediate GUI host that lives no longer than its system. The static hide flag is shared by all
 * systems, and the last test flips it through the editor helper's keys.
 */
#include "shell/creative/test_system.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ecs/d_time.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/io/files.hpp"
#include "shell/ads/ad_service.hpp"
#include "shell/creative/editor_helper_system.hpp"
#include "shell/player/player_data.hpp"
#include "tests/shell/shell_gui_test.hpp"

namespace TheGame::Scripts::CreativeMode::test {
namespace {

using Scripts::test::ShellGuiTest;
using Services::Ads::AdService;

class TestSystemTest : public ShellGuiTest {
 protected:
  static int overlays() { return static_cast<int>(plat::findObjectsOfType<ImmediateGuiHelper>().size()); }
  /// The number after `label` in the text.
  static double numberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    // A missing label gives -1, which no expectation here accepts. Otherwise stod reads the number
    // and stops at the first character that does not belong to it.
    return at == std::string::npos ? -1.0 : std::stod(text.substr(at + label.size()));
  }
};

TEST_F(TestSystemTest, TestModeIsOnExactlyWhenTheStoredValueIsOne) {
  struct Case {
    int stored;  // -1: absent
    bool on;
  };
  for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.stored);
    // Each case starts from empty preferences, so the absent case cannot see a value left by the
    // one before.
    plat::Prefs::deleteAll();
    if (c.stored >= 0) plat::Prefs::setInt("test_mode", c.stored);
    EXPECT_EQ(TestSystem::TestMode(), c.on);
  }
  TestSystem::SetTestMode(true);
  EXPECT_TRUE(TestSystem::TestMode());
  EXPECT_FALSE(plat::Files::readAllText(plat::Prefs::filePath())) << "setting it does not save";
}

TEST_F(TestSystemTest, TheOverlayStartsWithTestModeOnceALevel) {
  {
    TestSystem system;
    system.Awake();
    system.Update();
    EXPECT_EQ(overlays(), 0) << "no overlay without test mode";
    EXPECT_TRUE(TestSystem::hide);
    EXPECT_EQ(system.samples[0], 0.0f) << "no sampling without test mode";
  }
  TestSystem::SetTestMode(true);
  {
    TestSystem system;
    system.Awake();
    EXPECT_TRUE(system.testModeStarted);
    EXPECT_FALSE(TestSystem::hide);
    // Awake has already started the overlay. testModeStarted is set by then, and this Update must
    // not open a second one.
    system.Update();
    frames(1);
    EXPECT_EQ(overlays(), 1) << "one overlay per level";
    EXPECT_EQ(plat::findObjectOfType<ImmediateGuiHelper>()->gameObject().name(), "TestSystem");
  }
  frames(1);
  EXPECT_EQ(overlays(), 0) << "the overlay goes with its level's system";

  TestSystem::SetTestMode(false);
  // Awake runs with test mode off, so starting the overlay is left to Update once the preference
  // changes.
  TestSystem noTest;
  noTest.Awake();
  TestSystem::SetTestMode(true);
  noTest.Update();
  EXPECT_TRUE(noTest.testModeStarted)
      << "test mode switched on during the level starts it at the next update";
}

TEST_F(TestSystemTest, FrameStatisticsCoverTheLast32Frames) {
  TestSystem::SetTestMode(true);
  TestSystem system;
  system.Awake();
  EXPECT_EQ(system.OverlayText().substr(system.OverlayText().find("FPS")), "FPS: mean: 0 min: 0 max: 0\n")
      << "frame times of 0 read as 0";

  // The 33 updates fill 32 slots, so the last one overwrites the 0.5 and leaves fpsCounter at 1.
  // The remaining times add up to 30 x 0.02 + 0.05 + 0.01 = 0.66, a mean of 0.020625 or 48 frames
  // a second. The lowest rate comes from the longest frame, 1 / 0.05 = 20, and the highest from
  // the shortest, 1 / 0.01 = 100.
  Nuvak::Ecs::DTime::deltaTime = 0.5f;  // pushed out by the next 32 frames
  system.Update();
  for (int i = 0; i < 32; ++i) {
    Nuvak::Ecs::DTime::deltaTime = i == 3 ? 0.05f : i == 20 ? 0.01f : 0.02f;
    system.Update();
  }
  EXPECT_EQ(system.fpsCounter, 1);
  EXPECT_FLOAT_EQ(system.maxDeltaTime, 0.05f);
  EXPECT_FLOAT_EQ(system.minDeltaTime, 0.01f);
  EXPECT_NEAR(system.meanDeltaTime, 0.66f / 32.0f, 1e-6f);
  const std::string text = system.OverlayText();
  EXPECT_EQ(text.substr(text.find("FPS")), "FPS: mean: 48 min: 20 max: 100\n");
}

TEST_F(TestSystemTest, TheFirstLinesCountFromTheLastAdvertisementClose) {
  TestSystem::SetTestMode(true);
  TestSystem system;
  system.Awake();
  AdService::InterTimer().Start();
  frames(100);
  std::string text = system.OverlayText();
  EXPECT_EQ(text.substr(0, text.find('\n')), "Inter 2") << "1.67 s in whole seconds";
  EXPECT_EQ(numberAfter(text, "Last Inter Show Time "), 0.0);

  frames(30);
  const double beforeClose = AdService::InterTimer().ElapsedSeconds();
  // The text is dropped; the call is made so that the system reads the stopwatch. No frame passes
  // between beforeClose, this reading and the restart, which is why the exact comparison below can
  // hold.
  system.OverlayText();
  AdService::InterTimer().Restart();  // an advertisement closed
  frames(6);
  text = system.OverlayText();
  EXPECT_EQ(text.substr(0, text.find('\n')), "Inter 0");
  EXPECT_EQ(numberAfter(text, "Last Inter Show Time "), beforeClose);
  frames(60);
  text = system.OverlayText();
  EXPECT_EQ(text.substr(0, text.find('\n')), "Inter 1");
  EXPECT_EQ(numberAfter(text, "Last Inter Show Time "), beforeClose) << "kept until the next close";
}

TEST_F(TestSystemTest, AHiddenOverlayDrawsNothingAndReadsNoStopwatch) {
  TestSystem::SetTestMode(true);
  TestSystem system;
  system.Awake();
  AdService::InterTimer().Start();
  // This must follow Awake, which sets hide to false when test mode is on.
  TestSystem::hide = true;
  frames(10);
  EXPECT_EQ(system.interTimerBefore, 0.0);
  // The font size of the shared skin serves as a witness: drawing the overlay sets it to 12, so
  // another value means that nothing was drawn.
  EXPECT_NE(plat::Gui::skin().textField.fontSize, 12);
  TestSystem::hide = false;
  frames(10);
  EXPECT_GT(system.interTimerBefore, 0.0);
  EXPECT_EQ(plat::Gui::skin().textField.fontSize, 12) << "the overlay's text style";
}

TEST_F(TestSystemTest, TheEditorHelperTogglesTheOverlayAndGrantsCoins) {
  EditorHelperSystem helper;
  helper.Awake();
  EXPECT_TRUE(TestSystem::TestMode());
  EXPECT_FALSE(plat::Files::readAllText(plat::Prefs::filePath())) << "written without a save";

  PlayerData::SetCurrency(5);
  plat::InputDriver::pressKey(plat::KeyCode::Alpha1);
  frames(1);
  helper.Update();
  EXPECT_FALSE(TestSystem::hide);
  // The key stays down over this second frame. If a held key counted again, hide would flip back
  // to true.
  frames(1);
  helper.Update();
  EXPECT_FALSE(TestSystem::hide) << "a held key acts once";
  plat::InputDriver::releaseKey(plat::KeyCode::Alpha1);
  plat::InputDriver::pressKey(plat::KeyCode::Alpha2);
  frames(1);
  helper.Update();
  EXPECT_EQ(PlayerData::Currency(), 100005);
  EXPECT_TRUE(log().contains("Inter Fail Test"));

  // Adding 100000 to this balance would give 2147583000, beyond the int32 maximum of 2147483647,
  // so the sum has to stop there and not wrap to a negative number.
  PlayerData::SetCurrency(2147483000);
  // The release gets a frame of its own, so the next press counts as a new one.
  plat::InputDriver::releaseKey(plat::KeyCode::Alpha2);
  frames(1);
  plat::InputDriver::pressKey(plat::KeyCode::Alpha2);
  frames(1);
  helper.Update();
  EXPECT_EQ(PlayerData::Currency(), 2147483647) << "the balance stops at the largest int32";
}

}  // namespace
}  // namespace TheGame::Scripts::CreativeMode::test
