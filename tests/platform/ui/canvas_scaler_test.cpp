/*
 * Checks how a CanvasScaler finds its factor, first as plain arithmetic through scaleFactorFor and
 * then on a live canvas. The scaler writes its result into the Canvas, whose rectangle becomes the
 * screen size divided by that factor. A screen change arrives with the next frame, while a change
 * to the scaler shows at once.
 */
#include "platform/ui/canvas_scaler.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ui_test.hpp"

namespace plat {
namespace {

TEST(CanvasScalerFactor, FollowsTheScreenByTheMatch) {
  struct Case {
    Vector2 screen;
    Vector2 reference;
    float match;
    float factor;
  };
  // The factor is the width ratio to the power 1 - match, times the height ratio to the power
  // match. For 800x600 against 400x600 the ratios are 2 and 1, so a match of 0.5 gives the square
  // root of 2. A zero size gives 1.
  const Case cases[] = {
      {{1920, 1080}, {1920, 1080}, 0.5f, 1.0f},
      {{3840, 2160}, {1920, 1080}, 0.0f, 2.0f},
      {{3840, 2160}, {1920, 1080}, 1.0f, 2.0f},
      // A portrait phone against the landscape reference the game uses.
      {{1080, 1920}, {1920, 1080}, 0.0f, 0.5625f},
      {{1080, 1920}, {1920, 1080}, 1.0f, 1920.0f / 1080.0f},
      {{1080, 1920}, {1920, 1080}, 0.5f, 1.0f},
      {{800, 600}, {400, 600}, 0.5f, std::sqrt(2.0f)},
      {{800, 600}, {400, 600}, 2.0f, 1.0f},   // match clamped to 1
      {{800, 600}, {400, 600}, -1.0f, 2.0f},  // and to 0
      {{800, 600}, {0, 600}, 0.5f, 1.0f},     // no reference size
      {{0, 600}, {400, 600}, 0.5f, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CanvasScaler::scaleFactorFor(c.screen, c.reference, c.match), c.factor, 1e-6f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

class CanvasScalerTest : public test::UiTest {};

TEST_F(CanvasScalerTest, SetsTheCanvasFactorAndFollowsScreenChanges) {
  Canvas& c = canvas("Canvas");
  auto& scaler = c.gameObject().addComponent<CanvasScaler>();
  scaler.setUiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution({540, 960});
  scaler.setMatchWidthOrHeight(0.0f);
  // The test screen is 1080 pixels wide and a match of 0 looks at the width alone: 1080 / 540 = 2.
  EXPECT_FLOAT_EQ(c.scaleFactor(), 2.0f);
  EXPECT_EQ(c.rectTransform()->rect().size(), Vector2(540, 960));

  Screen::setSize(540, 960);
  frames(1);
  EXPECT_FLOAT_EQ(c.scaleFactor(), 1.0f);

  scaler.setEnabled(false);  // back to the canvas's own factor
  EXPECT_FLOAT_EQ(c.scaleFactor(), 1.0f);
  c.setScaleFactor(3.0f);
  EXPECT_FLOAT_EQ(c.scaleFactor(), 3.0f);
  // The 540x960 screen divided by 3.
  EXPECT_EQ(c.rectTransform()->rect().size(), Vector2(180, 320));

  // Enabled again, the scaler takes over from the canvas's 3; in constant mode its own factor
  // counts, not the screen.
  scaler.setEnabled(true);
  scaler.setUiScaleMode(ScaleMode::ConstantPixelSize);
  scaler.setScaleFactor(0.5f);
  EXPECT_FLOAT_EQ(c.scaleFactor(), 0.5f);
}

}  // namespace
}  // namespace plat
