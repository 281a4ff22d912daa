/*
 * Runs the autoplay bot against small scenes and button canvases and checks the presses that reach
 * the game. The fixture advances one frame and then lets the bot look, so a press made by the bot
 * is seen by scripts in the next frame at the earliest. Shots are judged by the raw finger
 * positions, button choices by the names that click listeners record.
 */
#include "app/autoplay/autoplay_bot.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/destroy.hpp"
#include "platform/core/script.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "tests/app/autoplay/aim_scene.hpp"
#include "tests/platform/ui/ui_test.hpp"

namespace app {
namespace {

// What a finger did on the screen, as the game's input sees it.
class FingerWatch : public plat::Script {
 public:
  // The position and the unscaled time of the frame in which the button went down.
  struct Press {
    plat::Vector2 at;
    float time;
  };
  std::vector<Press> presses;
  int releases = 0;
  // Set when the button is still held in a frame after the press; it stays false only if each
  // release comes in the very next frame.
  bool heldTwoFrames = false;

 protected:
  void update() override {
    if (plat::Input::getMouseButtonDown(0))
      presses.push_back({plat::Input::mousePosition().xy(), plat::Time::unscaledTime()});
    else if (plat::Input::getMouseButton(0))
      heldTwoFrames = true;
    if (plat::Input::getMouseButtonUp(0)) ++releases;
  }
};

// Moves its object along x by `step` a frame while `moving`.
class Slide : public plat::Script {
 public:
  bool moving = true;
  float step = 0.01f;

 protected:
  void update() override {
    if (moving) transform().setPosition(transform().position() + plat::Vector3{step, 0, 0});
  }
};

// Gives each test an event system, so that presses can become clicks, and a FingerWatch that
// records them whether or not they meet a button.
class AutoplayBotTest : public plat::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    plat::Screen::setSize(540, 960);
    plat::GameObject::create("EventSystem").addComponent<plat::UiEventSystem>();
    finger = &plat::GameObject::create("Finger").addComponent<FingerWatch>();
  }

  static BotSettings settings() {
    BotSettings s;
    // A fixed seed for the tests; the random-play test replaces it with 1 to 12 to see different
    // choices.
    s.seed = 3;
    return s;
  }

  // Frames of 1/60 s, the bot looking after each.
  static void play(AutoplayBot& bot, float seconds) {
    // Adding 0.5 rounds to the nearest frame before the cast truncates: 1.5 s gives 90 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
      frames(1);
      bot.afterFrame();
    }
  }

  // A hinted button whose clicks append its name to `pressed`.
  plat::Button& hinted(plat::Canvas& on, const char* name, plat::Rect r, BotAction action) {
    int unused = 0;
    plat::Button& b = button(on, name, r, unused);
    // The listener keeps the pointer and not the text, so the name must outlive the button; the
    // callers pass string literals.
    b.onClick().addListener([this, name] { pressed.push_back(name); });
    b.gameObject().addComponent<BotHint>().action = action;
    return b;
  }

  FingerWatch* finger = nullptr;
  std::vector<std::string> pressed;
};

TEST_F(AutoplayBotTest, ItShootsAtTheBuildingsLowerHalfOnceTheCameraStandsStillAndTheHookHadTimeToFly) {
  test::AimScene scene;
  // At 0.01 units a frame the camera covers 0.9 units in the 90 frames below, without ever
  // resting.
  Slide& pan = scene.camera->gameObject().addComponent<Slide>();
  AutoplayBot bot(settings());
  play(bot, 1.5f);
  EXPECT_TRUE(finger->presses.empty()) << "no shot while the camera moves";

  pan.moving = false;
  // Read before the next frame runs, so the still time is measured from the last frame that moved
  // the camera.
  const float stopped = plat::Time::unscaledTime();
  play(bot, 4.0f);
  ASSERT_EQ(finger->presses.size(), 4u) << "one shot a second after the camera came to rest";
  EXPECT_GE(finger->presses[0].time - stopped, settings().cameraStillTime);
  EXPECT_EQ(finger->releases, 4) << "each press is released";
  EXPECT_FALSE(finger->heldTwoFrames) << "in the frame after it";
  // The small tolerance absorbs float rounding in the difference of two clock readings.
  for (std::size_t i = 1; i < finger->presses.size(); ++i)
    EXPECT_GE(finger->presses[i].time - finger->presses[i - 1].time, settings().shotInterval - 1e-4f);

  // The building is 1 deep around z = 0 and stands from y = 0 to 2, so this is the middle of its
  // front face. Shots may lie up to 30 pixels above it.
  const plat::Vector3 middle = scene.onScreen({0, 1, -0.5f});
  for (const FingerWatch::Press& p : finger->presses) {
    plat::RaycastHit hit;
    // Sends the press back into the world as a ray. The building has the only collider in this
    // scene, so any hit is a hit on it.
    EXPECT_TRUE(plat::Physics::raycast(scene.camera->screenPointToRay({p.at.x, p.at.y, 0}), hit))
        << "a shot at " << p.at.x << ", " << p.at.y << " misses the building";
    EXPECT_LT(p.at.y, middle.y + 30.0f);
  }
  EXPECT_EQ(bot.shots(), 4);
}

TEST_F(AutoplayBotTest, TheFirstShotOfALevelGoesToTheTutorialSpot) {
  test::AimScene scene;
  const plat::Vector3 spot = scene.onScreen({-1.5f, 0.3f, -1.0f});
  // With radius 0.3 the ball reaches from z = -1.3 to -0.7, in front of the building's face at
  // -0.5, so a ray from the camera meets it first.
  scene.tutorialPoint({-1.5f, 0.3f, -1.0f});
  AutoplayBot bot(settings());
  play(bot, 1.5f);
  ASSERT_EQ(finger->presses.size(), 2u);
  EXPECT_NEAR(finger->presses[0].at.x, spot.x, 45.0f);
  EXPECT_NEAR(finger->presses[0].at.y, spot.y, 45.0f);
}

TEST_F(AutoplayBotTest, OnTheStartScreenItBuysWhatItMayThenStarts) {
  plat::Canvas& start = canvas("StartScreen");
  hinted(start, "hook", {20, 300, 200, 150}, BotAction::Upgrade);
  hinted(start, "radius", {280, 300, 200, 150}, BotAction::Upgrade);
  hinted(start, "start", {100, 100, 300, 120}, BotAction::Start);
  BotSettings s = settings();
  // A chance of 1 takes luck out of buying, and the limit of two ends it: the third press must be
  // the start button although both upgrades are still on offer.
  s.upgradeChance = 1.0f;
  s.upgradesPerVisit = 2;
  AutoplayBot bot(s);
  play(bot, 4.0f);
  // At least three, since nothing closes this screen after the start button and the bot may go on
  // pressing.
  ASSERT_GE(pressed.size(), 3u);
  for (int i : {0, 1}) EXPECT_TRUE(pressed[i] == "hook" || pressed[i] == "radius") << pressed[i];
  EXPECT_EQ(pressed[2], "start");
}

TEST_F(AutoplayBotTest, OnAPopupItPrefersSkipThenClaimOrContinueThenRestart) {
  struct Case {
    std::vector<std::pair<const char*, BotAction>> buttons;
    std::string first;
  };
  // In each row the expected button is listed second and so placed on the right; a bot that took
  // the leftmost button would fail every case.
  const Case cases[] = {
      {{{"restart", BotAction::Restart}, {"skip", BotAction::Skip}}, "skip"},
      {{{"restart", BotAction::Restart}, {"claim", BotAction::Claim}}, "claim"},
      {{{"restart", BotAction::Restart}, {"continue", BotAction::Continue}}, "continue"},
      {{{"upgrade", BotAction::Upgrade}, {"restart", BotAction::Restart}}, "restart"},
  };
  for (const Case& c : cases) {
    plat::Canvas& popup = canvas("Popup");
    float x = 20;
    for (const auto& [name, action] : c.buttons) {
      hinted(popup, name, {x, 300, 200, 150}, action);
      x += 260;
    }
    pressed.clear();
    AutoplayBot bot(settings());
    play(bot, 1.5f);
    ASSERT_FALSE(pressed.empty()) << c.first;
    EXPECT_EQ(pressed.front(), c.first);
    // Hidden so that the next case's bot finds only its own popup's buttons.
    popup.gameObject().setActive(false);
  }
}

TEST_F(AutoplayBotTest, InRandomPlayItPressesAnyButtonOnOfferAndShootsAnywhereOnTheBuilding) {
  std::set<std::string> chosen;
  for (int seed = 1; seed <= 12; ++seed) {
    plat::Canvas& popup = canvas("Popup");
    hinted(popup, "restart", {20, 300, 200, 150}, BotAction::Restart);
    hinted(popup, "skip", {280, 300, 200, 150}, BotAction::Skip);
    pressed.clear();
    BotSettings s = settings();
    s.seed = seed;
    s.randomPlay = true;
    AutoplayBot bot(s);
    play(bot, 1.5f);
    ASSERT_FALSE(pressed.empty()) << "seed " << seed;
    chosen.insert(pressed.front());
    // Removed at once, so the next seed chooses between its own two buttons only.
    plat::destroyImmediate(popup.gameObject());
  }
  // Both names must turn up as a first press over the 12 seeds; a fixed preference would leave
  // just one in the set.
  EXPECT_EQ(chosen, (std::set<std::string>{"restart", "skip"}));

  // The presses on the popups were recorded as well and would spoil the shot count.
  finger->presses.clear();
  test::AimScene scene;
  BotSettings s = settings();
  s.randomPlay = true;
  AutoplayBot bot(s);
  play(bot, 8.0f);
  ASSERT_GE(finger->presses.size(), 3u);
  EXPECT_LT(finger->presses.size(), 8u) << "random play waits one to three shot intervals";
  for (const FingerWatch::Press& p : finger->presses) {
    plat::RaycastHit hit;
    EXPECT_TRUE(plat::Physics::raycast(scene.camera->screenPointToRay({p.at.x, p.at.y, 0}), hit))
        << "a shot at " << p.at.x << ", " << p.at.y << " misses the building";
  }
}

TEST_F(AutoplayBotTest, AButtonIsPressedOnlyOnceItStandsStill) {
  plat::Canvas& popup = canvas("Popup");
  plat::Button& next = hinted(popup, "continue", {100, 300, 300, 150}, BotAction::Continue);
  Slide& slide = next.gameObject().addComponent<Slide>();
  // Over the 60 frames of the next second this moves the button by 180 pixels.
  slide.step = 3.0f;  // pixels
  AutoplayBot bot(settings());
  play(bot, 1.0f);
  EXPECT_TRUE(pressed.empty()) << "a popup moving in";
  slide.moving = false;
  const float stopped = plat::Time::unscaledTime();
  play(bot, 1.0f);
  ASSERT_EQ(pressed.size(), 1u);
  // The still time and the shortest reaction have to pass one after the other, so their sum is the
  // lower bound.
  EXPECT_GE(finger->presses.front().time - stopped, settings().buttonStillTime + settings().reactionMin);
}

}  // namespace
}  // namespace app
