/*
 * Drives the event system with simulated mouse and touch input and checks which button, if any,
 * receives a click. Each test places elements by pixel rectangles on the root canvas, sends input,
 * runs a frame and reads the counters that the button listeners raise. The cases cover press and
 * release pairing, stacking by sibling, child and canvas order, blocking by images, selection, and
 * elements without a canvas.
 */
#include "platform/ui/ui_event_system.hpp"

#include <gtest/gtest.h>

#include "platform/input/input_driver.hpp"
#include "ui_test.hpp"

namespace plat {
namespace {

class UiEventSystemTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    events = &GameObject::create("EventSystem").addComponent<UiEventSystem>();
    root = &canvas("Canvas");
  }

  static void tap(Vector2 at) {
    // Input takes effect when a frame runs, so each of these helpers ends with one and callers can
    // check results at once.
    InputDriver::tap(at);
    frames(1);
  }
  static void press(Vector2 at) {
    InputDriver::moveTo(at);
    InputDriver::press();
    frames(1);
  }
  static void release(Vector2 at) {
    InputDriver::moveTo(at);
    InputDriver::release();
    frames(1);
  }

  UiEventSystem* events = nullptr;
  Canvas* root = nullptr;
  // Click counters, held by reference in the listeners that button() adds.
  int a = 0;
  int b = 0;
};

TEST_F(UiEventSystemTest, CreatedInCodeItIsCurrentWhileEnabled) {
  EXPECT_EQ(UiEventSystem::current(), events);
  events->setEnabled(false);
  EXPECT_EQ(UiEventSystem::current(), nullptr);
}

TEST_F(UiEventSystemTest, AClickIsPressAndReleaseOnTheSameButton) {
  button(*root, "A", {100, 100, 200, 100}, a);
  button(*root, "B", {500, 100, 200, 100}, b);

  tap({150, 150});  // press and release sampled in one frame
  EXPECT_EQ(a, 1);

  press({110, 110});
  EXPECT_EQ(a, 1) << "a press alone is no click";
  release({290, 190});  // moved, but still on A
  EXPECT_EQ(a, 2);

  // Neither pair counts: a click needs both ends on one button, whichever direction the pointer
  // moved.
  press({150, 150});
  release({550, 150});  // released on B
  press({550, 150});
  release({150, 150});  // pressed on B, released on A
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 0);

  // A ends at x 300 and B starts at 500, so this tap falls in the gap; the next one is above both,
  // whose tops are at y 200.
  tap({400, 150});  // between the buttons
  tap({150, 500});
  EXPECT_EQ(a + b, 2);
}

TEST_F(UiEventSystemTest, ANonInteractableButtonSwallowsTheClick) {
  // Made first, so it lies beneath Front and would show a click that leaked through.
  button(*root, "Backdrop", {0, 0, 1080, 1920}, b);
  Button& front = button(*root, "Front", {100, 100, 200, 100}, a);
  front.setInteractable(false);
  tap({150, 150});
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);

  front.setInteractable(true);
  tap({150, 150});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(UiEventSystemTest, TheTopMostElementWins) {
  button(*root, "Earlier", {100, 100, 200, 200}, a);
  Button& later = button(*root, "Later", {200, 200, 200, 200}, b);
  tap({250, 250});  // where both overlap: the later sibling is on top
  EXPECT_EQ(b, 1);
  tap({150, 150});
  EXPECT_EQ(a, 1);

  // A child draws over its parent.
  int child = 0;
  // The child's rectangle is measured from its parent's corner, so it covers 200 to 250 on the
  // screen. The tap at (220, 220) lies on all three buttons, and only the child may count it.
  button(later, "Child", {0, 0, 50, 50}, child);
  tap({220, 220});
  EXPECT_EQ(child, 1);
  EXPECT_EQ(b, 1);
}

TEST_F(UiEventSystemTest, AnElementBelowAControlPassesItsClickUp) {
  Button& parent = button(*root, "Card", {100, 100, 400, 400}, a);
  // The label covers (110, 110) to (210, 160) on the screen, so the tap hits its image first;
  // having no control of its own, it leaves the click to the card.
  element(parent, "Label", {10, 10, 100, 50}).gameObject().addComponent<Image>();
  tap({150, 150});
  EXPECT_EQ(a, 1);
}

TEST_F(UiEventSystemTest, AnImageOverAButtonBlocksIt) {
  button(*root, "Button", {100, 100, 200, 200}, a);
  // Unlike a label inside a button, this image is a sibling, so no button lies above it in the
  // hierarchy to take the click.
  element(*root, "Overlay", {0, 0, 1080, 1920}).gameObject().addComponent<Image>();
  tap({150, 150});
  EXPECT_EQ(a, 0);
}

TEST_F(UiEventSystemTest, NonRaycastTargetsAndDisabledControlsAreLookedThrough) {
  button(*root, "Button", {100, 100, 200, 200}, a);
  auto& glass = element(*root, "Glass", {0, 0, 1080, 1920}).gameObject().addComponent<Image>();
  glass.setRaycastTarget(false);
  tap({150, 150});
  EXPECT_EQ(a, 1);

  Button& inner = button(*root, "Inner", {500, 500, 100, 100}, b);
  inner.setEnabled(false);
  tap({550, 550});
  EXPECT_EQ(b, 0);
}

TEST_F(UiEventSystemTest, CanvasesAreOrderedBySortingOrder) {
  Canvas& popup = canvas("Popup", 100);
  button(popup, "Close", {100, 100, 200, 200}, b);
  button(*root, "Pause", {100, 100, 200, 200}, a);  // created later, but on the lower canvas
  tap({150, 150});
  EXPECT_EQ(b, 1);
  EXPECT_EQ(a, 0);

  // Below the root canvas's order of 0, so the tap now reaches Pause and b stays at 1.
  popup.setSortingOrder(-1);
  tap({150, 150});
  EXPECT_EQ(a, 1);

  popup.setSortingOrder(0);  // equal orders: the canvas created later is on top
  tap({150, 150});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);

  popup.gameObject().setActive(false);
  tap({150, 150});
  EXPECT_EQ(a, 2);
}

TEST_F(UiEventSystemTest, PointerOverUiIsAnyRaycastTargetUnderThePointer) {
  auto& image = element(*root, "Bar", {100, 100, 200, 200}).gameObject().addComponent<Image>();
  InputDriver::moveTo({150, 150});
  frames(1);
  EXPECT_TRUE(events->isPointerOverUi());
  EXPECT_TRUE(events->isPointerOverUi(UiEventSystem::kMousePointerId));
  // Touch ids are separate from the mouse: id 0 is the first touch, even while the mouse rests on
  // the bar.
  EXPECT_FALSE(events->isPointerOverUi(0)) << "no touch is down";
  EXPECT_FALSE(events->isPointerOverUi(5));

  image.setRaycastTarget(false);
  // No frame runs between the change and the question, so the answer must follow the flag's
  // present value.
  EXPECT_FALSE(events->isPointerOverUi());
  image.setRaycastTarget(true);

  InputDriver::touchBegin({150, 150});
  frames(1);
  EXPECT_TRUE(events->isPointerOverUi(0));
  InputDriver::touchMove({600, 600});
  frames(1);
  EXPECT_FALSE(events->isPointerOverUi(0));
  InputDriver::touchEnd();
  frames(1);
}

TEST_F(UiEventSystemTest, WithoutAnEventSystemNothingIsClicked) {
  button(*root, "A", {100, 100, 200, 100}, a);
  events->gameObject().setActive(false);
  tap({150, 150});
  EXPECT_EQ(a, 0);
}

TEST_F(UiEventSystemTest, AnElementWithoutACanvasIsReportedOnceAndIgnored) {
  // Built by hand because the fixture's helpers always set a parent, which this case must lack.
  GameObject& stray = GameObject::createWithTransform<RectTransform>("Stray");
  stray.addComponent<Image>();
  auto& strayButton = stray.addComponent<Button>();
  strayButton.onClick().addListener([this] { ++a; });
  tap({0, 0});
  frames(2);
  EXPECT_EQ(a, 0);
  // Three frames have run by now, one in tap and two more, yet there is a single report.
  EXPECT_EQ(log().count("Image on \"Stray\" has no Canvas above it"), 1);

  // Parented into a canvas during the frame it was made: no report.
  GameObject& late = GameObject::createWithTransform<RectTransform>("Late");
  late.addComponent<Image>();
  late.transform().setParent(&root->transform(), false);
  frames(1);
  EXPECT_EQ(log().count("\"Late\" has no Canvas"), 0);
}

TEST_F(UiEventSystemTest, PressSelectsTheControl) {
  Button& first = button(*root, "A", {100, 100, 200, 100}, a);
  press({150, 150});
  // Selection comes with the press, before any release; the later tap on empty screen clears it.
  EXPECT_EQ(events->selected(), &first);
  release({150, 150});
  tap({900, 900});
  EXPECT_EQ(events->selected(), nullptr);
}

}  // namespace
}  // namespace plat
