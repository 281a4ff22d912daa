/*
 * Checks how screen points are carried into a rectangle's local space and tested against its
 * bounds. Cases with a null camera use elements under an overlay canvas, where one canvas unit is
 * one pixel of the 1080 x 1920 screen; the last case sends a ray from a camera at a board in the
 * world. Conversion and containment are checked side by side, because a point can convert well and
 * still lie outside the rectangle.
 */
#include "platform/ui/rect_transform_utility.hpp"

#include <gtest/gtest.h>

#include "platform/render/camera.hpp"
#include "ui_test.hpp"

namespace plat {
namespace {

class RectTransformUtilityTest : public test::UiTest {
 protected:
  // 200 x 100 centred at (540, 960) with its pivot in the middle.
  RectTransform& centred() {
    RectTransform& rect = element(canvas("Canvas"), "Rect", {0, 0, 200, 100});
    // The helper anchors to the bottom-left corner, so anchors and pivot move to the middle before
    // the position is zeroed; that lands the pivot on (1080 / 2, 1920 / 2).
    rect.setAnchoring({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}});
    rect.setAnchoredPosition({0, 0});
    return rect;
  }
};

TEST_F(RectTransformUtilityTest, ScreenPointsInAnOverlayRectangle) {
  RectTransform& rect = centred();
  struct Case {
    Vector2 screen;
    Vector2 local;
    bool inside;
  };
  // Local is screen minus (540, 960), so (639, 1009) gives (99, 49). The last case converts to x
  // 160 although the rectangle ends at 100.
  const Case cases[] = {
      {{540, 960}, {0, 0}, true},      {{440, 910}, {-100, -50}, true},  // the minimum corner is inside
      {{640, 1010}, {100, 50}, false},                                   // the maximum corner is not
      {{639, 1009}, {99, 49}, true},   {{700, 960}, {160, 0}, false},
  };
  for (const Case& c : cases) {
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(rect, c.screen, nullptr, local));
    EXPECT_EQ(local, c.local) << c.screen.x << "," << c.screen.y;
    EXPECT_EQ(RectTransformUtility::rectangleContainsScreenPoint(rect, c.screen), c.inside)
        << c.screen.x << "," << c.screen.y;
  }
}

TEST_F(RectTransformUtilityTest, RotationAndScaleAreUndone) {
  RectTransform& rect = centred();
  rect.setLocalRotation(Quaternion::euler(0, 0, 90));
  rect.setLocalScale({2, 2, 1});
  Vector2 local;
  // Local +x now points up the screen, two pixels per unit.
  ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(rect, {540, 1060}, nullptr, local));
  // The offset (0, 100) turned back by 90 degrees is (100, 0), and the scale of 2 halves it to
  // (50, 0).
  EXPECT_NEAR(local.x, 50.0f, 1e-3f);
  EXPECT_NEAR(local.y, 0.0f, 1e-3f);
  EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(rect, {540, 1150}));  // local x 95
  // Undoing the scale alone would give local x 80, which is inside, so this point also proves that
  // the rotation is undone.
  EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(rect, {700, 960}));  // local y -80
}

TEST_F(RectTransformUtilityTest, APlaneSeenEdgeOnIsNotReached) {
  RectTransform& rect = centred();
  rect.setLocalRotation(Quaternion::euler(0, 90, 0));
  // A recognisable value shows that a failed conversion leaves the output untouched.
  Vector2 local(7, 7);
  EXPECT_FALSE(RectTransformUtility::screenPointToLocalPointInRectangle(rect, {540, 960}, nullptr, local));
  EXPECT_EQ(local, Vector2(7, 7));
  EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(rect, {540, 960}));
}

TEST_F(RectTransformUtilityTest, ARectangleScaledFlatCoversNoPoint) {
  RectTransform& menu = element(canvas("Canvas"), "Menu", {0, 0, 1080, 1920});
  RectTransform& rect = element(menu, "Toggle", {440, 910, 200, 100});
  for (const Vector3 flat : {Vector3{1, 0, 1}, Vector3{0, 1, 1}}) {
    menu.setLocalScale(flat);  // a collapsed menu, as the pause screen keeps it
    for (const Vector2 screen : {Vector2{540, 960}, Vector2{540, 100}, Vector2{100, 960}}) {
      Vector2 local(7, 7);
      EXPECT_FALSE(RectTransformUtility::screenPointToLocalPointInRectangle(rect, screen, nullptr, local));
      EXPECT_EQ(local, Vector2(7, 7));
      EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(rect, screen));
    }
  }
  // The same point hits once the scale is back, so the misses above came from the flattening
  // alone.
  menu.setLocalScale({1, 1, 1});
  EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(rect, {540, 960}));
}

TEST_F(RectTransformUtilityTest, WithACameraTheRayMeetsTheRectangle) {
  auto& camera = GameObject::create("Camera").addComponent<Camera>();
  auto& rect =
      static_cast<RectTransform&>(GameObject::createWithTransform<RectTransform>("Board").transform());
  rect.setSizeDelta({4, 2});
  rect.setPosition({0, 0, 10});
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(rect, {540, 960}, &camera, local));
  EXPECT_NEAR(local.x, 0.0f, 1e-4f);
  EXPECT_NEAR(local.y, 0.0f, 1e-4f);
  EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(rect, {540, 960}, &camera));
  // The ray through the screen's corner passes outside the 4 x 2 board, ten units away.
  EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(rect, {0, 0}, &camera));

  rect.setPosition({0, 0, -10});  // behind the camera
  EXPECT_FALSE(RectTransformUtility::screenPointToLocalPointInRectangle(rect, {540, 960}, &camera, local));
}

}  // namespace
}  // namespace plat
