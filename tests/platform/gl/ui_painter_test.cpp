/*
 * Draws canvases through a FrameRenderer and checks where images, textures and text land on the
 * picture and in which order they cover each other. canvas(), element() and image() build the UI
 * tree, renderFrame() runs one engine frame and paints scene and UI into the fixture's target, and
 * atShare() samples at a fraction of an element's rectangle. The GUI back end inside frame_ has to
 * go before the GUI context is reset, which fixes the order in TearDown() and restartFrame().
 */
#include "platform/gl/ui_painter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/core/game_object.hpp"
#include "platform/gl/frame_renderer.hpp"
#include "platform/gui/gui_context.hpp"
#include "platform/math/rect.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"
#include "tests/platform/gl/gl_test.hpp"

namespace plat::test {
namespace {

// Frames drawn as the runner draws them: scene, then the UI through the GUI frame.
class UiPainterTest : public GlTest {
 protected:
  std::optional<FrameRenderer> frame_;

  void SetUp() override {
    GlTest::SetUp();
    frame_.emplace();
  }
  void TearDown() override {
    frame_.reset();
    GuiContext::resetForTests();
    GlTest::TearDown();
  }

  /// A fresh engine for the next case of a table; the renderer's GUI back end
  /// goes before the GUI context does and comes back with the new one.
  void restartFrame() {
    frame_.reset();
    restart();
    frame_.emplace();
  }

  /// Runs one Player frame and draws it.
  const Texture2D& renderFrame() {
    // An engine frame runs before the draw, unlike in GlTest::render(), which takes the scene as
    // it stands.
    frames(1);
    return renderWith([this] { frame_->draw(kWidth, kHeight); });
  }

  /// An overlay canvas; with `reference` set it scales with the screen from that size.
  static Canvas& canvas(int sortingOrder = 0, std::optional<Vector2> reference = {}) {
    GameObject& go = GameObject::createWithTransform<RectTransform>("Canvas");
    auto& canvas = go.addComponent<Canvas>();
    canvas.setSortingOrder(sortingOrder);
    if (reference) {
      auto& scaler = go.addComponent<CanvasScaler>();
      scaler.setUiScaleMode(ScaleMode::ScaleWithScreenSize);
      scaler.setReferenceResolution(*reference);
    }
    return canvas;
  }

  /// An element anchored at its parent's bottom-left corner covering `r` there (canvas units).
  static RectTransform& element(Component& parent, Rect r) {
    auto& rect =
        static_cast<RectTransform&>(GameObject::createWithTransform<RectTransform>("Element").transform());
    rect.setParent(&parent.transform(), false);
    // With the anchors and pivot at (0, 0), the anchored position is the element's own bottom-left
    // corner.
    rect.setAnchoring({{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, r.size()});
    rect.setAnchoredPosition(r.position());
    return rect;
  }

  static Image& image(Component& parent, Rect r, Color color) {
    auto& image = element(parent, r).gameObject().addComponent<Image>();
    image.setColor(color);
    return image;
  }

  /// The pixel at a point of the element's rectangle given from 0 to 1 (bottom left 0, 0).
  Color32 atShare(const RectTransform& rect, float u, float v) const {
    // Corner 0 is the bottom left, 1 lies above it and 3 to its right. An overlay canvas has its
    // corners in pixels, so the result can go straight to at().
    const auto c = rect.getWorldCorners();
    return at(Vector3{c[0].x + (c[3].x - c[0].x) * u, c[0].y + (c[1].y - c[0].y) * v, 0.0f});
  }
};

TEST_F(UiPainterTest, AnImageCoversWhereTheCanvasPutsItCutToItsFillAmount) {
  struct Probe {
    float u, v;
    bool filled;
  };
  struct Case {
    const char* name;
    FillMethod method;
    float amount;
    std::vector<Probe> probes;
  };
  // Radial 90 at 0.5 turns 45 of 90 degrees from the left edge about the bottom-left corner, so
  // points with v > u are filled: (0.2, 0.8) is, (0.8, 0.2) is not. Radial 360 at 0.25 sweeps from
  // straight down to the left, which is the bottom-left quarter.
  const Case cases[] = {
      {"whole",
       FillMethod::Radial360,
       1.0f,
       {{0.03f, 0.03f, true}, {0.97f, 0.97f, true}, {0.03f, 0.97f, true}, {0.97f, 0.03f, true}}},
      {"empty", FillMethod::Horizontal, 0.0f, {{0.5f, 0.5f, false}, {0.03f, 0.03f, false}}},
      {"horizontal, from the left",
       FillMethod::Horizontal,
       0.5f,
       {{0.25f, 0.5f, true}, {0.45f, 0.9f, true}, {0.55f, 0.5f, false}, {0.9f, 0.1f, false}}},
      {"vertical, from the bottom",
       FillMethod::Vertical,
       0.25f,
       {{0.5f, 0.1f, true}, {0.9f, 0.2f, true}, {0.5f, 0.35f, false}, {0.1f, 0.9f, false}}},
      {"radial 90, clockwise from the left edge",
       FillMethod::Radial90,
       0.5f,
       {{0.2f, 0.8f, true}, {0.1f, 0.3f, true}, {0.8f, 0.2f, false}, {0.3f, 0.1f, false}}},
      {"radial 180, clockwise from the left",
       FillMethod::Radial180,
       0.5f,
       {{0.25f, 0.5f, true}, {0.1f, 0.1f, true}, {0.75f, 0.5f, false}, {0.9f, 0.1f, false}}},
      {"radial 360, clockwise from the bottom",
       FillMethod::Radial360,
       0.25f,
       {{0.25f, 0.25f, true}, {0.45f, 0.1f, true}, {0.25f, 0.75f, false}, {0.75f, 0.25f, false}}},
      {"radial 360, three quarters",
       FillMethod::Radial360,
       0.75f,
       {{0.25f, 0.25f, true}, {0.25f, 0.75f, true}, {0.75f, 0.75f, true}, {0.75f, 0.25f, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartFrame();
    camera();
    // Scaled to half size: canvas units are two pixels.
    Canvas& ui = canvas(0, Vector2{2.0f * kWidth, 2.0f * kHeight});
    // In canvas units; at half scale the bar covers 80 x 60 pixels with its corner at (30, 20).
    Image& bar = image(ui, {60, 40, 160, 120}, Color::red());
    bar.setFillMethod(c.method);
    bar.setFillAmount(c.amount);
    renderFrame();
    const auto corners = bar.rectTransform()->getWorldCorners();
    // The probes are shares of the rectangle and would not notice a wrong scale, so the size is
    // checked first.
    ASSERT_NEAR(corners[2].x - corners[0].x, 80.0f, 0.01f);  // the scaler halves 160 units
    for (const Probe& p : c.probes) {
      const Color32 pixel = atShare(*bar.rectTransform(), p.u, p.v);
      EXPECT_EQ(close(pixel, of(Color::red())), p.filled) << p.u << ", " << p.v;
      // Not red is not enough: the cut part must leave the background untouched.
      if (!p.filled) {
        EXPECT_TRUE(close(pixel, of(kSky), 1)) << p.u << ", " << p.v;
      }
    }
    // Just outside the rectangle: sky.
    EXPECT_TRUE(close(atShare(*bar.rectTransform(), -0.04f, 0.5f), of(kSky), 1));
    EXPECT_TRUE(close(atShare(*bar.rectTransform(), 0.5f, 1.04f), of(kSky), 1));
  }
}

TEST_F(UiPainterTest, TexturesShowTheRightWayUpAndASpriteShowsItsPart) {
  camera();
  auto texture = std::make_shared<Texture2D>(2, 2);
  texture->setPixel32(0, 0, Color32(255, 0, 0, 255));      // bottom left
  texture->setPixel32(1, 0, Color32(0, 255, 0, 255));      // bottom right
  texture->setPixel32(0, 1, Color32(0, 0, 255, 255));      // top left
  texture->setPixel32(1, 1, Color32(255, 255, 255, 255));  // top right
  texture->apply();
  Canvas& ui = canvas();
  // No scaler here, so a unit is a pixel and each of the 2 x 2 texels covers 40 x 40 pixels.
  auto& raw = element(ui, {10, 20, 80, 80}).gameObject().addComponent<RawImage>();
  raw.setTexture(texture);
  Image& tinted = image(ui, {100, 20, 40, 40}, Color::gray());
  // The part is in texels from the bottom left. Texel (1, 1) is the white one, so it alone turns
  // plain grey under the tint.
  tinted.setSprite(std::make_shared<Sprite>(texture, Rect{1, 1, 1, 1}));
  renderFrame();

  const RectTransform& r = *raw.rectTransform();
  // 0.25 and 0.75 are the texel centres. The sampled pixel's centre lies half a pixel off, which
  // under bilinear filtering mixes in 0.5 / 40 = 1.25 % of a neighbour, about 3 levels of 255 on
  // each axis; the tolerance of 8 covers that.
  EXPECT_TRUE(close(atShare(r, 0.25f, 0.25f), Color32(255, 0, 0, 255), 8));
  EXPECT_TRUE(close(atShare(r, 0.75f, 0.25f), Color32(0, 255, 0, 255), 8));
  EXPECT_TRUE(close(atShare(r, 0.25f, 0.75f), Color32(0, 0, 255, 255), 8));
  EXPECT_TRUE(close(atShare(r, 0.75f, 0.75f), Color32(255, 255, 255, 255), 8));
  // The top-right texel alone, tinted grey.
  EXPECT_TRUE(close(atShare(*tinted.rectTransform(), 0.5f, 0.5f), Color32(128, 128, 128, 255), 3));
}

TEST_F(UiPainterTest, ATextDrawsItsLettersInsideItsRectangle) {
  camera();
  Canvas& ui = canvas();
  RectTransform& rect = element(ui, {20, 40, 120, 40});
  auto& text = rect.gameObject().addComponent<Text>();
  text.setText("Level 12");
  text.setColor(Color::black());
  renderFrame();

  int darkInside = 0, darkOutside = 0;
  const auto c = rect.getWorldCorners();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Color32 p = at(x, y);
      // The sky's darkest channel is 0.5, about 128, so only letter pixels fall below 100;
      // softened edges may go uncounted.
      const bool dark = p.r < 100 && p.g < 100 && p.b < 100;
      const bool inside = x >= c[0].x && x < c[2].x && y >= c[0].y && y < c[2].y;
      (inside ? darkInside : darkOutside) += dark ? 1 : 0;
    }
  }
  EXPECT_GT(darkInside, 40);
  EXPECT_EQ(darkOutside, 0);
}

TEST_F(UiPainterTest, CanvasesStackBySortingOrderSiblingsInOrderAndTheUiOverTheScene) {
  // renderFrame() draws with the scene renderer inside frame_, so settings made on the fixture's
  // renderer() would have no effect here.
  frame_->sceneRenderer().settings().ambientLight = Color::gray();
  camera();
  box({0, 0, 0}, {20, 20, 1}, Color::white());  // fills the view
  Canvas& lower = canvas(1);
  Canvas& upper = canvas(2);
  // Green spans x from 0 to 40 and the first red from 20 to 60: x = 30 tests the overlap, x = 50
  // the red alone.
  image(upper, {0, 0, 40, 40}, Color::green());
  image(lower, {20, 0, 40, 40}, Color::red());  // created later, yet under the higher order
  image(lower, {100, 0, 40, 40}, Color::red());
  // Overlaps the image before it from x = 120 to 140, where 130 is probed; 110 lies on the red
  // only.
  image(lower, {120, 0, 40, 40}, Color::blue());  // the later sibling on top
  // This one and the next both cover (80, 80), so either of them showing would turn that pixel
  // black.
  Image& hidden = image(lower, {60, 60, 40, 40}, Color::black());
  hidden.setEnabled(false);
  Image& inactive = image(lower, {60, 60, 40, 40}, Color::black());
  inactive.gameObject().setActive(false);
  renderFrame();

  EXPECT_TRUE(close(at(30, 20), of(Color::green())));
  EXPECT_TRUE(close(at(50, 20), of(Color::red())));
  EXPECT_TRUE(close(at(130, 20), of(Color::blue())));
  EXPECT_TRUE(close(at(110, 20), of(Color::red())));
  EXPECT_TRUE(close(at(80, 80), of(Color::gray())));  // the box in the ambient light, no UI
}

}  // namespace
}  // namespace plat::test
