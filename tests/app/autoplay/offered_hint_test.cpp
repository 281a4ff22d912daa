/*
 * Checks which hinted buttons count as offered and at which point they would be tapped. Each test
 * starts from a button that can be pressed, or a part of one, and takes away one condition at a
 * time: being interactable, uncovered, on the screen, visible, or served by an event system.
 */
#include "app/autoplay/offered_hint.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/ui_event_system.hpp"
#include "tests/platform/ui/ui_test.hpp"

namespace app {
namespace {

class OfferedHintTest : public plat::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    plat::GameObject::create("EventSystem").addComponent<plat::UiEventSystem>();
    popup = &canvas("Popup");
  }

  static BotHint& hint(plat::Component& on, BotAction action) {
    auto& h = on.gameObject().addComponent<BotHint>();
    h.action = action;
    return h;
  }

  plat::Canvas* popup = nullptr;
  int clicks = 0;
};

// Compares the coordinates exactly, which works because the expected centres are whole numbers.
MATCHER_P2(IsOffered, action, point, "") {
  return arg.action == action && arg.point.x == point.x && arg.point.y == point.y;
}

TEST_F(OfferedHintTest, AHintIsOfferedOnlyWhereATapWouldPressItsButton) {
  plat::Button& claim = button(*popup, "Claim", {100, 200, 300, 100}, clicks);
  hint(claim, BotAction::Claim);
  frames(1);
  // The tap point is the button's centre: 100 + 300 / 2 and 200 + 100 / 2.
  EXPECT_THAT(offeredHints(), ::testing::ElementsAre(IsOffered(BotAction::Claim, plat::Vector2{250, 250})));

  claim.setInteractable(false);
  // Asked without a frame in between: the change counts at once.
  EXPECT_TRUE(offeredHints().empty()) << "a button that is off";
  claim.setInteractable(true);

  plat::Canvas& cover = canvas("Cover", 5);
  // The image covers the whole area while the button below stays active and interactable.
  element(cover, "Backdrop", {0, 0, 1080, 1920}).gameObject().addComponent<plat::Image>();
  frames(1);
  EXPECT_TRUE(offeredHints().empty()) << "a button under another popup";
  cover.gameObject().setActive(false);

  claim.transform().setLocalPosition({2000, 200, 0});
  frames(1);
  EXPECT_TRUE(offeredHints().empty()) << "a button off the screen";
  claim.transform().setLocalPosition({100, 200, 0});
  frames(1);
  // Back in its place the button is offered again, so the empty lists came from the conditions and
  // not from a lost hint.
  EXPECT_EQ(offeredHints().size(), 1u);
}

TEST_F(OfferedHintTest, AHintOnAPartOfAButtonIsOfferedWhileThatPartShows) {
  plat::Button& card = button(*popup, "Card", {100, 600, 400, 300}, clicks);
  plat::RectTransform& badge = element(card, "CanPay", {50, 50, 100, 100});
  hint(badge, BotAction::Upgrade);
  badge.gameObject().setActive(false);
  plat::RectTransform& label = element(*popup, "Label", {600, 600, 200, 100});
  label.gameObject().addComponent<plat::Image>();
  hint(label, BotAction::Continue);
  frames(1);
  EXPECT_TRUE(offeredHints().empty()) << "the badge is hidden and the label is no button";

  badge.gameObject().setActive(true);
  frames(1);
  // The point is the badge's own centre, 100 + 50 + 50 and 600 + 50 + 50, and not the card's at
  // (300, 750).
  EXPECT_THAT(offeredHints(), ::testing::ElementsAre(IsOffered(BotAction::Upgrade, plat::Vector2{200, 700})));
}

TEST_F(OfferedHintTest, WithoutAnEventSystemNothingCanBePressed) {
  hint(button(*popup, "Start", {100, 200, 300, 100}, clicks), BotAction::Start);
  // The button itself is left unchanged; only the event system created in SetUp is switched off.
  plat::UiEventSystem::current()->setEnabled(false);
  frames(1);
  EXPECT_TRUE(offeredHints().empty());
}

}  // namespace
}  // namespace app
