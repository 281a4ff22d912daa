/*
 * Follows the way into creative mode: holding the level counter for five real seconds asks for a
 * password, and typing the right one turns the mode on. CreativeModeUnlock keeps the two steps
 * apart, with UpdateHold setting askPassword and OnGui drawing the field and comparing digests
 * while that flag is set. The tests call UpdateHold once per frame as its host would, and run
 * OnGui either directly or through an ImmediateGuiHelper listener. The flag is stored as a
 * preference, which is how the result is observed.
 */
#include "shell/creative/creative_mode_unlock.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/time.hpp"
#include "platform/text/md5.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/creative/immediate_gui_helper.hpp"
#include "shell/tools/login_password.hpp"
#include "tests/shell/shell_gui_test.hpp"

namespace TheGame::Scripts::CreativeMode::test {
namespace {

using Scripts::test::ShellGuiTest;

class CreativeModeUnlockTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    auto& canvas = plat::GameObject::createWithTransform<plat::RectTransform>("Canvas");
    canvas.addComponent<plat::Canvas>();
    auto& object = plat::GameObject::createWithTransform<plat::RectTransform>("Counter");
    counter = static_cast<plat::RectTransform*>(&object.transform());
    counter->setParent(&canvas.transform(), false);
    // The screen pixels (100, 1200) to (300, 1300).
    counter->setAnchoring({{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 100.0f}});
    counter->setAnchoredPosition({100.0f, 1200.0f});
    object.addComponent<plat::Image>();
    frames(1);
  }

  /// Frames of the activation system's update: every counter is checked.
  void hold(CreativeModeUnlock& unlock, int n) const {
    for (int i = 0; i < n; ++i) {
      frames(1);
      unlock.UpdateHold(counter);
    }
  }
  static void pressAt(plat::Vector2 screen) {
    plat::InputDriver::moveTo(screen);
    plat::InputDriver::press();
  }

  plat::RectTransform* counter = nullptr;
};

TEST_F(CreativeModeUnlockTest, HoldingTheCounterFiveRealSecondsAsksForThePassword) {
  CreativeModeUnlock unlock;
  // At a quarter of the speed, 305 frames are about 1.3 s of game time, so a timer on scaled time
  // would never ask for the password here.
  plat::Time::setTimeScale(0.25f);  // real time counts, whatever the game speed
  pressAt({200, 1250});
  hold(unlock, 290);  // 4.83 s
  EXPECT_FALSE(unlock.askPassword);
  plat::InputDriver::release();
  hold(unlock, 1);
  EXPECT_EQ(unlock.pressTimer.TimePassed(), 0.0f) << "releasing restarts the timer";

  pressAt({200, 1250});
  // Without the restart this would add up to 580 frames, or 9.7 s, and the password would already
  // be asked for.
  hold(unlock, 290);
  EXPECT_FALSE(unlock.askPassword) << "a further full 5 s is needed";
  // The counter ends at x = 300, so 400 is outside it while the button is still held down.
  plat::InputDriver::moveTo({400, 1250});
  hold(unlock, 1);
  EXPECT_EQ(unlock.pressTimer.TimePassed(), 0.0f) << "sliding off the counter restarts it too";
  plat::InputDriver::moveTo({200, 1250});
  // 305 frames are about 5.08 s, just past the limit, counted from the moment the pointer came
  // back.
  hold(unlock, 305);
  EXPECT_TRUE(unlock.askPassword);

  plat::InputDriver::release();
  hold(unlock, 1);
  EXPECT_TRUE(unlock.askPassword) << "once asked, the field stays";
  // A missing counter must not withdraw the question either.
  unlock.UpdateHold(nullptr);
  EXPECT_TRUE(unlock.askPassword);
}

TEST_F(CreativeModeUnlockTest, TheRightPasswordUnlocksAsItsLastCharacterIsTyped) {
  LoginPassword::SetDigestForTests(plat::md5UpperHex("Frame42"));
  auto unlock = std::make_unique<CreativeModeUnlock>();
  int results = 0;
  bool unlocked = false;
  // The listener returns whether the mode was unlocked, and returning true ends it. Counting the
  // calls makes that visible: once unlocked, further frames must leave the count unchanged.
  ImmediateGuiHelper::Listen(
      [&](int w, int h) {
        ++results;
        unlocked = unlock->OnGui(w, h);
        return unlocked;
      },
      "CreativeModeActivationSystem");
  frames(2);
  EXPECT_FALSE(unlocked) << "nothing is drawn before the password is asked";

  unlock->askPassword = true;
  frames(1);
  click({200, 160});  // the field: 300 x 25 at (75, 150)
  type("frame42");
  EXPECT_EQ(unlock->password, "frame42");
  EXPECT_FALSE(unlocked) << "letter case counts";
  EXPECT_FALSE(CreativeModeUnlock::CreativeModeOn());
  // Seven presses for the seven characters of the wrong attempt. A frame after the press and
  // another after the release make them separate keystrokes.
  for (int i = 0; i < 7; ++i) {
    plat::InputDriver::pressKey(plat::KeyCode::Backspace);
    frames(1);
    plat::InputDriver::releaseKey(plat::KeyCode::Backspace);
    frames(1);
  }
  ASSERT_EQ(unlock->password, "");
  type("Frame4");
  EXPECT_FALSE(unlocked);
  type("2");
  EXPECT_TRUE(unlocked) << "no button: the match is taken as it is typed";
  EXPECT_TRUE(CreativeModeUnlock::CreativeModeOn());
  EXPECT_EQ(savedPreference("creative_mode_on"), 1) << "saved at once";
  EXPECT_EQ(unlock->password, "") << "the typed password is wiped";
  // Taken after the unlocking pass, so a listener that was still alive would raise the count
  // during the next two frames.
  const int calls = results;
  frames(2);
  EXPECT_EQ(results, calls) << "the host is gone";
  EXPECT_FALSE(log().contains("Frame42"));
}

TEST_F(CreativeModeUnlockTest, ABuildWithoutAPasswordNeverUnlocks) {
  LoginPassword::SetDigestForTests("");
  CreativeModeUnlock unlock;
  unlock.askPassword = true;
  // The password is set directly and OnGui gets the canvas size as arguments, so no host or input
  // is needed. Two passes give one log line, so the message is not repeated with each drawing.
  for (const char* typed : {"", "anything"}) {
    unlock.password = typed;
    EXPECT_FALSE(unlock.OnGui(450, 720));
  }
  EXPECT_FALSE(CreativeModeUnlock::CreativeModeOn());
  EXPECT_EQ(log().count("sets no tools password"), 1);
}

TEST_F(CreativeModeUnlockTest, TheFlagAndTheDigestAreTheSharedOnes) {
  CreativeModeUnlock::SetCreativeModeOn(true);
  EXPECT_EQ(savedPreference("creative_mode_on"), 1);
  CreativeModeUnlock::SetCreativeModeOn(false);
  EXPECT_FALSE(CreativeModeUnlock::CreativeModeOn());
  // The digest is written as upper-case hexadecimal. Comparing it with a lower-case digest would
  // never match.
  EXPECT_EQ(CreativeModeUnlock::Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

}  // namespace
}  // namespace TheGame::Scripts::CreativeMode::test
