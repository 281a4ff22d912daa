/*
 * Checks camera, canvas, colour and vector helpers against numbers worked out by hand. The camera
 * and canvas tests share a fixture that fixes the screen at 1000 by 500, so an orthographic view
 * follows from the camera's position and size alone. Changing the screen or the orthographic size
 * there shifts the expected values in those tests. The colour and vector checks work on plain
 * values and need no fixture.
 */
#include "foundation/extensions/camera_extensions.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/extensions/canvas_extensions.hpp"
#include "foundation/extensions/color_extensions.hpp"
#include "foundation/extensions/vector_extensions.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/screen.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

using namespace NuvakLib;
using plat::Vector2;
using plat::Vector3;

class CameraExtensionsTest : public plat::testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The 2:1 aspect makes an orthographic view twice as wide as it is high and puts the centre
    // pixel at (500, 250).
    plat::Screen::setSize(1000, 500);
  }
  plat::Camera& MakeCamera(Vector3 position, bool orthographic) {
    plat::GameObject& go = plat::GameObject::create("Camera");
    go.transform().setPosition(position);
    auto& camera = go.addComponent<plat::Camera>();
    camera.setOrthographic(orthographic);
    // This is half the view height, so on this screen an orthographic camera sees 10 units up and
    // 20 across.
    camera.setOrthographicSize(5.0f);
    return camera;
  }
};

TEST_F(CameraExtensionsTest, OrthographicExtent) {
  const plat::Camera& camera = MakeCamera({1, 2, -10}, true);
  const Vector2 topRight = CameraExtensions::NuvTopRight(camera);
  const Vector2 bottomLeft = CameraExtensions::NuvBottomLeft(camera);
  // Half extents of 10 and 5 around (1, 2) give 1 + 10 = 11 and 2 + 5 = 7; the opposite corner is
  // 1 - 10 = -9 and 2 - 5 = -3.
  EXPECT_NEAR(topRight.x, 11.0f, 1e-4f);
  EXPECT_NEAR(topRight.y, 7.0f, 1e-4f);
  EXPECT_NEAR(bottomLeft.x, -9.0f, 1e-4f);
  EXPECT_NEAR(bottomLeft.y, -3.0f, 1e-4f);
  const Vector2 size = CameraExtensions::NuvSize(camera);
  EXPECT_NEAR(size.x, 20.0f, 1e-4f);
  EXPECT_NEAR(size.y, 10.0f, 1e-4f);
}

TEST_F(CameraExtensionsTest, ContainsPointIsStrict) {
  const plat::Camera& camera = MakeCamera({0, 0, -10}, true);
  struct Case {
    Vector2 point;
    bool inside;
  };
  // The view spans -10..10 by -5..5. Points exactly on a border, such as (10, 0) and (0, -5),
  // count as outside.
  const Case cases[] = {{{0, 0}, true},   {{9.9f, 4.9f}, true}, {{10, 0}, false},
                        {{0, -5}, false}, {{-10.5f, 0}, false}, {{0, 6}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(CameraExtensions::NuvContainsPoint(camera, c.point), c.inside)
        << c.point.x << ", " << c.point.y;
}

TEST_F(CameraExtensionsTest, ScreenToWorldPointAtADistance) {
  plat::Camera& camera = MakeCamera({0, 1, 0}, false);
  const Vector3 centre = CameraExtensions::NuvScreenToWorldPoint(camera, {500, 250}, 10.0f);
  EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
  EXPECT_NEAR(centre.y, 1.0f, 1e-4f);
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  // Off-centre points lie on the plane 10 in front, not on a sphere of radius 10.
  camera.transform().setRotation(plat::Quaternion::euler(0, 90, 0));
  // After the 90 degree yaw forward is +x, so the depth of 10 appears in x and the corner pixel's
  // sideways offset in z.
  const Vector3 corner = CameraExtensions::NuvScreenToWorldPoint(camera, {0, 0}, 10.0f);
  EXPECT_NEAR(corner.x, 10.0f, 1e-3f);
  EXPECT_GT(std::fabs(corner.z), 1.0f);
}

TEST_F(CameraExtensionsTest, CanvasSizeDelta) {
  plat::GameObject& go = plat::GameObject::createWithTransform<plat::RectTransform>("Canvas");
  auto& rect = static_cast<plat::RectTransform&>(go.transform());
  rect.setSizeDelta({300, 200});
  // Added after the size delta was set to 300 by 200, so the checks below show that value being
  // replaced.
  const auto& canvas = go.addComponent<plat::Canvas>();
  // A root overlay canvas is fitted to the screen.
  EXPECT_EQ(CanvasExtensions::NuvSizeDelta(canvas), Vector2(1000, 500));
  EXPECT_EQ(CanvasExtensions::NuvSizeDelta(canvas), rect.sizeDelta());
}

TEST(ValueExtensionsTest, ColoursAndVectors) {
  const plat::Color c = ColorExtensions::NuvChangeAlpha(plat::Color(0.1f, 0.2f, 0.3f, 1.0f), 0.25f);
  EXPECT_FLOAT_EQ(c.r, 0.1f);
  EXPECT_FLOAT_EQ(c.b, 0.3f);
  EXPECT_FLOAT_EQ(c.a, 0.25f);
  EXPECT_EQ(VectorExtensions::NuvElementWiseMultiply(Vector3(1, 2, 3), Vector3(4, 5, -6)),
            Vector3(4, 10, -18));
  EXPECT_EQ(VectorExtensions::NuvElementWiseMultiply(Vector2(1, 2), Vector2(3, 4)), Vector2(3, 8));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // One NaN component is enough for NuvIsNan and one infinity of either sign for NuvIsInfinity;
  // neither reports the other's value.
  EXPECT_TRUE(VectorExtensions::NuvIsNan(Vector3(0, nan, 0)));
  EXPECT_FALSE(VectorExtensions::NuvIsNan(Vector3(0, inf, 0)));
  EXPECT_TRUE(VectorExtensions::NuvIsNan(Vector2(nan, 0)));
  EXPECT_TRUE(VectorExtensions::NuvIsInfinity(Vector3(0, 0, -inf)));
  EXPECT_FALSE(VectorExtensions::NuvIsInfinity(Vector2(nan, 1)));
  EXPECT_TRUE(VectorExtensions::NuvIsInfinity(Vector2(1, inf)));
}

}  // namespace
