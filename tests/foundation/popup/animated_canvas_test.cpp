/*
 * Runs an AnimatedCanvas popup frame by frame and checks its entry, its exit and the count of
 * enabled popups. MakePopup builds a canvas with a content rectangle and two close buttons, and
 * frames() then advances the animation by the fixed time step. Remove or a close button starts the
 * exit, which ends by destroying the popup's object. Expected values follow from four steps per
 * animation, so changing the step or the default durations changes nearly every number here.
 */
#include "foundation/popup/animated_canvas.hpp"

#include <gtest/gtest.h>

#include "ecs/d_time.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/screen.hpp"
#include "tests/foundation/foundation_test.hpp"

namespace {

using NuvakLib::UI::AnimatedCanvas;
using plat::Vector2;
using plat::Vector3;

class AnimatedCanvasTest : public NuvakLib::test::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    plat::Screen::setSize(1000, 500);
    // Four such steps complete the default entry or exit, so each frame adds a quarter of the
    // progress.
    Nuvak::Ecs::DTime::deltaTime = 0.05f;
  }
  // The core's state is outside the foundation's registration.
  void TearDown() override {
    Nuvak::Ecs::DTime::ResetForTests();
    FoundationTest::TearDown();
  }

  // Builds the hierarchy inactive and activates it last, so that the container, the buttons and
  // the changes made by setup are in place before the popup is first enabled.
  template <class Setup>
  AnimatedCanvas& MakePopup(Setup&& setup) {
    plat::GameObject& root = plat::GameObject::createWithTransform<plat::RectTransform>("Popup");
    root.setActive(false);
    root.addComponent<plat::Canvas>();
    plat::GameObject& content = plat::GameObject::createWithTransform<plat::RectTransform>("Content");
    content.transform().setParent(&root.transform(), false);
    auto& rect = static_cast<plat::RectTransform&>(content.transform());
    rect.setAnchoredPosition({100, 50});
    auto& popup = root.addComponent<AnimatedCanvas>();
    popup.container = rect;
    for (const char* name : {"Close", "Cross"}) {
      plat::GameObject& button = plat::GameObject::createWithTransform<plat::RectTransform>(name);
      button.transform().setParent(&root.transform(), false);
      popup.closeButtons.emplace_back(button.addComponent<plat::Button>());
    }
    setup(popup);
    root.setActive(true);
    return popup;
  }
  AnimatedCanvas& MakePopup() {
    return MakePopup([](AnimatedCanvas&) {});
  }
  // Fires the button's click event directly, without going through pointer input.
  static void Click(AnimatedCanvas& popup, int button) { popup.closeButtons[button]->onClick().invoke(); }
};

TEST_F(AnimatedCanvasTest, DefaultsGrowWithTheSquareCurveAndShrinkOnClose) {
  AnimatedCanvas& popup = MakePopup();
  EXPECT_EQ(popup.canvas->sortingOrder(), 1);
  const plat::Ref<plat::RectTransform> content = popup.container;
  // Progress of 0.25, 0.5, 0.75 and 1, squared.
  const float expected[] = {0.0625f, 0.25f, 0.5625f, 1.0f};
  for (float scale : expected) {
    frames(1);
    EXPECT_FLOAT_EQ(content->localScale().x, scale);
  }
  // Frames after the end must not push the scale past one.
  frames(3);
  EXPECT_EQ(content->localScale(), Vector3::one());

  int completed = 0;
  popup.Remove([&] { ++completed; });
  EXPECT_TRUE(popup.removed);
  EXPECT_FALSE(popup.closeButtons[0]->interactable());
  EXPECT_FLOAT_EQ(content->localScale().x, 1.0f - 0.0625f);  // the first step runs at once
  // With the step taken inside Remove, three frames complete the four quarters. The callback and
  // the destruction follow one frame later, so the scale of zero can still be read here.
  frames(3);
  EXPECT_EQ(completed, 0);
  EXPECT_FLOAT_EQ(content->localScale().x, 0.0f);
  const plat::Ref<plat::GameObject> object = popup.gameObject();
  frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(object);
}

TEST_F(AnimatedCanvasTest, TwoCloseButtonsStartOneExit) {
  AnimatedCanvas& popup = MakePopup();
  frames(5);
  Click(popup, 0);
  frames(1);
  // The exit is at half its time, with 0.5 squared taken off the scale. A second click or Remove
  // that restarted or advanced it would give another value than 0.75.
  Click(popup, 1);
  popup.Remove();
  // Held separately, because the popup itself is gone once the exit has finished.
  const plat::Ref<plat::RectTransform> content = popup.container;
  EXPECT_FLOAT_EQ(content->localScale().x, 1.0f - 0.25f);
  frames(4);
  EXPECT_FALSE(content);
}

TEST_F(AnimatedCanvasTest, SlideFromLeftStartsOffTheCanvasAndEndsOnTheAuthoredPosition) {
  AnimatedCanvas& popup = MakePopup([](AnimatedCanvas& p) {
    p.animationType = AnimatedCanvas::AnimationType::SlideFromLeft;
    p.animationEaseEnum = Nuvak::Tween::Easing::EaseEnum::Linear;
  });
  frames(1);
  // The start is one canvas width (1000) to the left and the target is x = 100, a distance of
  // 1100. A quarter of the way is -725, and y keeps its authored 50.
  EXPECT_FLOAT_EQ(popup.container->anchoredPosition().x, -1000.0f + 1100.0f * 0.25f);
  EXPECT_FLOAT_EQ(popup.container->anchoredPosition().y, 50.0f);
  frames(4);
  EXPECT_EQ(popup.container->anchoredPosition(), Vector2(100, 50));
  // The exit slides back out to the left edge.
  popup.Remove();
  frames(3);
  EXPECT_FLOAT_EQ(popup.container->anchoredPosition().x, -1000.0f);
}

TEST_F(AnimatedCanvasTest, BackgroundFadesInStepWithTheEntry) {
  plat::Ref<plat::Image> background;
  AnimatedCanvas& popup = MakePopup([&](AnimatedCanvas& p) {
    plat::GameObject& image = plat::GameObject::createWithTransform<plat::RectTransform>("Background");
    image.transform().setParent(&p.transform(), false);
    background = image.addComponent<plat::Image>();
    p.backgroundImageForFading = background;
    p.backgroundImageColor = plat::Color(0, 0, 0, 0);
    p.backgroundImageFadeColor = plat::Color(0, 0, 0, 0.8f);
  });
  frames(1);
  // A quarter of 0.8; the square curve would give 0.05.
  EXPECT_FLOAT_EQ(background->color().a, 0.2f);  // linear in time, not eased
  frames(3);
  EXPECT_FLOAT_EQ(background->color().a, 0.8f);
  EXPECT_EQ(popup.container->localScale(), Vector3::one());
  popup.Remove();
  frames(3);
  EXPECT_FLOAT_EQ(background->color().a, 0.0f);
}

TEST_F(AnimatedCanvasTest, TimeStepAndDurationEdges) {
  // With no time passing the entry makes no progress and the popup stays at its starting scale of
  // zero.
  Nuvak::Ecs::DTime::deltaTime = 0.0f;
  AnimatedCanvas& still = MakePopup();
  frames(5);
  EXPECT_EQ(still.container->localScale(), Vector3::zero());
  AnimatedCanvas& instant = MakePopup([](AnimatedCanvas& p) {
    // The time step is still zero too, so progress as time over duration would be 0 / 0. A zero
    // duration has to count as finished in the first frame.
    p.animationInDuration = 0.0f;
    p.animationType = AnimatedCanvas::AnimationType::SlideFromTop;
  });
  frames(1);
  EXPECT_EQ(instant.container->anchoredPosition(), Vector2(100, 50));
}

TEST_F(AnimatedCanvasTest, CountsEnabledPopups) {
  AnimatedCanvas& first = MakePopup();
  MakePopup();
  EXPECT_EQ(AnimatedCanvas::ActivePopupNumber, 2);
  first.gameObject().setActive(false);
  EXPECT_EQ(AnimatedCanvas::ActivePopupNumber, 1);
  // Enabling again brings the count back to 2, so the destruction must take off exactly one.
  first.gameObject().setActive(true);
  plat::destroy(first.gameObject());
  frames(1);
  EXPECT_EQ(AnimatedCanvas::ActivePopupNumber, 1);
}

}  // namespace
