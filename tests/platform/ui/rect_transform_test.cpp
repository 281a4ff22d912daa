/*
 * Checks RectTransform in a live scene: how anchoring, pivot and parent size end up as world
 * corners, and how they behave through resizing, reparenting and cloning. On an overlay canvas one
 * world unit is one pixel and the origin is the screen's bottom-left corner, so the expected
 * corners are pixel positions. Anchored values are what stays fixed; positions are worked out from
 * them against the parent's current rectangle.
 */
#include "platform/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include "platform/core/instantiate.hpp"
#include "ui_test.hpp"

namespace plat {
namespace {

class RectTransformTest : public test::UiTest {
 protected:
  // getWorldCorners goes clockwise from the bottom left: bottom left, top left, top right, bottom
  // right.
  static void expectCorners(const RectTransform& rect, Vector2 min, Vector2 max) {
    const auto corners = rect.getWorldCorners();
    EXPECT_EQ(corners[0], Vector3(min.x, min.y, 0.0f));
    EXPECT_EQ(corners[1], Vector3(min.x, max.y, 0.0f));
    EXPECT_EQ(corners[2], Vector3(max.x, max.y, 0.0f));
    EXPECT_EQ(corners[3], Vector3(max.x, min.y, 0.0f));
  }
};

TEST_F(RectTransformTest, AnOverlayCanvasMapsItsUnitsToPixels) {
  Canvas& c = canvas("Canvas");
  RectTransform& root = *c.rectTransform();
  EXPECT_EQ(root.rect(), Rect(-540, -960, 1080, 1920));
  expectCorners(root, {0, 0}, {1080, 1920});

  RectTransform& panel = element(c, "Panel", {100, 200, 300, 400});
  // element() places by the bottom-left corner, so the rectangle runs from (100, 200) to (100 +
  // 300, 200 + 400).
  expectCorners(panel, {100, 200}, {400, 600});
  EXPECT_EQ(panel.anchoredPosition(), Vector2(100, 200));
}

TEST_F(RectTransformTest, WorldCornersFollowTheScaleFactor) {
  Canvas& c = canvas("Canvas");
  c.setScaleFactor(2.0f);  // the canvas is 540 x 960 units of 2 pixels
  EXPECT_EQ(c.rectTransform()->rect().size(), Vector2(540, 960));
  RectTransform& centre = element(c, "Centre", {0, 0, 100, 50});
  centre.setAnchoring({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}});
  centre.setAnchoredPosition({10, 0});
  // In canvas units the centre is (270 + 10, 480), so x runs from 230 to 330 and y from 455 to
  // 505; the factor of 2 doubles these to pixels.
  expectCorners(centre, {460, 910}, {660, 1010});
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoringWhenTheParentResizes) {
  Canvas& c = canvas("Canvas");
  RectTransform& panel = element(c, "Panel", {100, 100, 200, 200});
  RectTransform& badge = element(panel, "Badge", {0, 0, 20, 20});
  badge.setAnchoring({{1, 1}, {1, 1}, {1, 1}, {20, 20}});
  badge.setAnchoredPosition({-10, -10});
  RectTransform& fill = element(panel, "Fill", {0, 0, 0, 0});
  fill.setAnchoring({{0, 0}, {1, 1}, {0.5f, 0.5f}, {-8, -8}});
  fill.setAnchoredPosition({0, 0});
  // The panel's top-right corner is at (300, 300); 10 in from there is the badge's own top-right
  // corner, and its 20 units reach back to 270. The fill is 200 - 8 = 192 wide, centred, which
  // leaves 4 on each side.
  expectCorners(badge, {270, 270}, {290, 290});
  expectCorners(fill, {104, 104}, {296, 296});

  // The panel grows up and to the right from its pivot, moving its top-right corner to (500, 400);
  // both children follow without being touched.
  panel.setSizeDelta({400, 300});
  EXPECT_EQ(badge.anchoredPosition(), Vector2(-10, -10));
  expectCorners(badge, {470, 370}, {490, 390});
  expectCorners(fill, {104, 104}, {496, 396});

  // Growing the screen grows a stretched child of the canvas, its children following.
  panel.setAnchoring({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}});
  panel.setAnchoredPosition({0, 0});
  Screen::setSize(1200, 2000);
  // The canvas takes up the new screen size during a frame, so the corners are read after it.
  frames(1);
  expectCorners(panel, {0, 0}, {1200, 2000});
  expectCorners(badge, {1170, 1970}, {1190, 1990});
}

TEST_F(RectTransformTest, AnchoredAndLocalPositionAreOneValue) {
  Canvas& c = canvas("Canvas");
  RectTransform& rect = element(c, "Rect", {0, 0, 100, 100});
  rect.setAnchoring({{1, 0}, {1, 0}, {0.5f, 0.5f}, {100, 100}});  // anchor at the bottom-right corner
  rect.setAnchoredPosition({-60, 70});
  // Local positions count from the parent's pivot, here the canvas centre, where the bottom-right
  // anchor is at (540, -960).
  EXPECT_EQ(rect.localPosition(), Vector3(540 - 60, -960 + 70, 0));
  rect.setLocalPosition({0, 0, 5});
  // The same relation backwards: 0 - 540 and 0 + 960.
  EXPECT_EQ(rect.anchoredPosition(), Vector2(-540, 960));
  rect.setAnchoredPosition({0, 0});
  // Setting the anchored position changes x and y only; the depth of 5 set before stays.
  EXPECT_EQ(rect.localPosition().z, 5.0f);
}

TEST_F(RectTransformTest, ChangingThePivotKeepsTheAnchoredPosition) {
  Canvas& c = canvas("Canvas");
  RectTransform& rect = element(c, "Rect", {100, 100, 100, 100});  // pivot (0, 0)
  rect.setPivot({1, 1});
  EXPECT_EQ(rect.anchoredPosition(), Vector2(100, 100));
  // The pivot stays at (100, 100) but is now the top-right corner, so the rectangle itself moves
  // down and left by its size.
  expectCorners(rect, {0, 0}, {100, 100});
}

TEST_F(RectTransformTest, UnderAPlainTransformTheParentRectangleIsEmpty) {
  GameObject& holder = GameObject::create("Holder");
  holder.transform().setPosition({5, 5, 0});
  auto& rect =
      static_cast<RectTransform&>(GameObject::createWithTransform<RectTransform>("Rect").transform());
  rect.setParent(&holder.transform(), false);
  // With no parent rectangle to anchor to, the anchor point is the holder's origin, so (5, 5) +
  // (1, 2) gives the position below.
  EXPECT_EQ(rect.parentRect(), Rect{});
  rect.setAnchoredPosition({1, 2});
  EXPECT_EQ(rect.position(), Vector3(6, 7, 0));
}

TEST_F(RectTransformTest, ACanvasOnAPlainTransformIsReported) {
  GameObject& go = GameObject::create("Popup");
  go.addComponent<Canvas>();
  // Two frames with one message expected: the report is not repeated each frame.
  frames(2);
  EXPECT_EQ(log().count("Canvas on \"Popup\" has a plain Transform"), 1);
}

TEST_F(RectTransformTest, ACloneKeepsTheAnchoring) {
  Canvas& c = canvas("Canvas");
  RectTransform& rect = element(c, "Rect", {10, 20, 30, 40});
  // Cloned under the same canvas, so equal anchoring has to give the original's corners.
  auto& copy = static_cast<RectTransform&>(instantiate(rect.gameObject(), &c.transform()).transform());
  EXPECT_EQ(copy.anchoring().sizeDelta, Vector2(30, 40));
  expectCorners(copy, {10, 20}, {40, 60});
}

}  // namespace
}  // namespace plat
