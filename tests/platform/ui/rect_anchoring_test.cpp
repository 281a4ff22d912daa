/*
 * Checks the arithmetic that places an anchored rectangle in its parent, without any scene
 * objects. RectAnchoring gives the size and the rectangle around its own pivot, and separately the
 * anchor point in the parent; adding the anchored position to that point tells where the pivot
 * goes. The tests join these parts and compare them with results worked out by hand.
 */
#include "platform/ui/rect_anchoring.hpp"

#include <gtest/gtest.h>

namespace plat {
namespace {

// A 1080 x 1920 parent with its pivot at its centre, as a fitted canvas.
constexpr Rect kParent(-540.0f, -960.0f, 1080.0f, 1920.0f);

TEST(RectAnchoring, PlacesRectanglesInTheParent) {
  struct Case {
    const char* what;
    RectAnchoring anchoring;
    Vector2 anchoredPosition;
    Rect inParent;  // the rectangle in the parent's space, worked out by hand
  };
  // The left column: anchors 0 to 0.25 span 270 of the 1080 units, and sizeDelta adds 10, giving
  // 280. The pivot lies at (-540, 0) + (30, -60) = (-510, -60), and half the height of 1920 below
  // it is -1020.
  const Case cases[] = {
      {"centred",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 50.0f}},
       {10.0f, 20.0f},
       {-40.0f, -5.0f, 100.0f, 50.0f}},
      {"stretched with a margin",
       {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-20.0f, -40.0f}},
       {0.0f, 0.0f},
       {-530.0f, -940.0f, 1060.0f, 1880.0f}},
      {"bottom-left corner",
       {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 100.0f}},
       {5.0f, 5.0f},
       {-535.0f, -955.0f, 200.0f, 100.0f}},
      {"top-right corner",
       {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {50.0f, 50.0f}},
       {-10.0f, -10.0f},
       {480.0f, 900.0f, 50.0f, 50.0f}},
      {"top bar",
       {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 120.0f}},
       {0.0f, 0.0f},
       {-540.0f, 840.0f, 1080.0f, 120.0f}},
      {"left column, pivot off centre",
       {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.0f, 0.5f}, {10.0f, 0.0f}},
       {30.0f, -60.0f},
       {-510.0f, -1020.0f, 280.0f, 1920.0f}},
  };
  for (const Case& c : cases) {
    // Relative to the pivot, so it has to be moved by the pivot's place in the parent before
    // comparing.
    const Rect own = c.anchoring.rect(kParent);
    const Vector2 pivot = c.anchoring.anchorReference(kParent) + c.anchoredPosition;
    EXPECT_EQ(Rect(own.position() + pivot, own.size()), c.inParent) << c.what;
  }
}

TEST(RectAnchoring, OwnRectangleHasThePivotAtTheOrigin) {
  RectAnchoring a;
  a.pivot = {0.25f, 1.0f};
  a.sizeDelta = {200.0f, 80.0f};
  // The pivot lies 0.25 * 200 = 50 from the left and 80 from the bottom, which puts the lower
  // corner at (-50, -80).
  EXPECT_EQ(a.rect(kParent), Rect(-50.0f, -80.0f, 200.0f, 80.0f));
  // An empty parent adds nothing between the anchors, so the size is sizeDelta alone.
  EXPECT_EQ(a.size(Rect{}), Vector2(200.0f, 80.0f));
}

}  // namespace
}  // namespace plat
