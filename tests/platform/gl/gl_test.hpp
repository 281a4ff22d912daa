#pragma once
// A fixture for picture tests: one offscreen OpenGL context for the suite, a
// small screen, scene building helpers, and the picture of the last render,
// which is kept as a PNG file in the build folder when a test fails.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/gl/detail/texture_cache.hpp"
#include "platform/gl/egl_offscreen_context.hpp"
#include "platform/gl/framebuffer.hpp"
#include "platform/gl/gl_scene_renderer.hpp"
#include "platform/math/color.hpp"
#include "platform/math/vector3.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/color32.hpp"
#include "platform/render/material.hpp"
#include "platform/render/texture2d.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat::test {

class GlTest : public testkit::EngineTest {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;
  static constexpr Color kSky{0.5f, 0.75f, 1.0f, 1.0f};

  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  /// A fresh engine and renderer settings for the next case of a table.
  void restart();

  /// A main camera at the position looking along +z, clearing to kSky.
  static Camera& camera(Vector3 position = {0, 0, -10});
  /// A cube of the colour (lit by nothing unless a light is added).
  static GameObject& box(Vector3 position, Vector3 scale, Color color);
  static std::shared_ptr<Material> material(Color color);

  /// Draws the scene as it is now and reads it back (kept as the test's picture).
  const Texture2D& render();
  /// Reads back what `draw` paints over the whole target (kept as the test's picture).
  const Texture2D& renderWith(const std::function<void()>& draw);
  const Texture2D& picture() const { return *picture_; }
  /// The picture's pixel at (x, y) from the bottom left.
  Color32 at(int x, int y) const { return picture_->getPixel32(x, y); }
  /// The picture's pixel at a screen point (rounded down).
  Color32 at(Vector3 screen) const;
  /// Whether two colours differ by at most `tolerance` per channel (alpha ignored).
  static bool close(Color32 a, Color32 b, int tolerance = 3);
  static Color32 of(Color c) { return Color32::fromColor(c); }

  GlSceneRenderer& renderer() { return *renderer_; }

 private:
  static inline std::unique_ptr<EglOffscreenContext> context_;
  static inline std::unique_ptr<detail::TextureCache> textures_;
  static inline std::unique_ptr<GlSceneRenderer> renderer_;
  static inline std::unique_ptr<Framebuffer> target_;
  std::shared_ptr<Texture2D> picture_;
};

}  // namespace plat::test
