/*
 * Tests colour conversion and the pixel access of textures held in memory, then the two ways of
 * copying between images: reading from the active render target and scaled blitting. Pixels are
 * stored row by row, and reads outside the image follow the wrap mode while writes outside are
 * ignored. The active render target is shared by the whole program, so the test that sets it also
 * resets it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "base/log.hpp"
#include "platform/render/color32.hpp"
#include "platform/render/graphics.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/render/texture2d.hpp"
#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

TEST(Color32, ConvertsWithRoundingAndClamping) {
  // 0.5 * 255 = 127.5 rounds up to 128, while 1.2 and -1 are clamped to the ends of the range.
  EXPECT_EQ(Color32::fromColor({0.5f, 1.2f, -1.0f, 1.0f}), Color32(128, 255, 0, 255));
  // 0.2 * 255 gives 51. Not-a-number has no place in the range and becomes 0.
  EXPECT_EQ(Color32::fromColor({0.2f, 0.0f, 1.0f, std::numeric_limits<float>::quiet_NaN()}),
            Color32(51, 0, 255, 0));
  EXPECT_TRUE(near(Color32(255, 0, 51, 128).toColor(), {1, 0, 0.2f, 128 / 255.0f}));
}

TEST(Texture2D, PixelsWrapOrClamp) {
  Texture2D texture(3, 2);
  EXPECT_EQ(texture.width(), 3);
  EXPECT_EQ(texture.height(), 2);
  EXPECT_EQ(texture.getPixels32().size(), 6u);
  // A new texture starts out black and fully transparent.
  EXPECT_EQ(texture.getPixel32(1, 1), Color32(0, 0, 0, 0));
  texture.setPixel(0, 0, Color::red());
  texture.setPixel32(2, 1, {0, 0, 255, 255});
  texture.setPixel(3, 0, Color::green());  // outside: ignored
  EXPECT_TRUE(near(texture.getPixel(0, 0), Color::red()));
  // The index is row * width + column: 1 * 3 + 2 = 5.
  EXPECT_EQ(texture.getPixels32()[5], Color32(0, 0, 255, 255));  // row 1, column 2
  // Repeat: (3, 0) is (0, 0) and (-1, -1) is (2, 1).
  EXPECT_EQ(texture.getPixel32(3, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(texture.getPixel32(-1, -1), Color32(0, 0, 255, 255));
  texture.setWrapMode(TextureWrapMode::Clamp);
  // Clamping moves each coordinate to the nearest edge: (-5, -5) reads (0, 0), and (9, 9) below
  // reads (2, 1).
  EXPECT_EQ(texture.getPixel32(-5, -5), Color32(255, 0, 0, 255));
  EXPECT_EQ(texture.getPixel32(9, 9), Color32(0, 0, 255, 255));
  texture.apply();
  EXPECT_EQ(texture.applyCount(), 1);
}

TEST(Texture2D, SetPixelsNeedsTheExactSize) {
  Texture2D texture(2, 2);
  texture.setName("Atlas");
  const std::vector<Color32> four(4, Color32(1, 2, 3, 4));
  EXPECT_TRUE(texture.setPixels32(four));
  base::LogCapture log;
  EXPECT_FALSE(texture.setPixels32(std::vector<Color32>(3)));
  EXPECT_TRUE(log.contains("Texture 'Atlas'"));
  EXPECT_EQ(texture.getPixels32(), four);

  // This has to exist before the texture, because the message is logged during construction.
  base::LogCapture sizes;
  const Texture2D negative(-2, 3);
  EXPECT_EQ(negative.width(), 0);
  EXPECT_EQ(negative.getPixels32().size(), 0u);
  // With width 0 there is no pixel to wrap or clamp to, so the read gives the default colour.
  EXPECT_EQ(negative.getPixel32(0, 0), Color32());
  EXPECT_TRUE(sizes.contains("negative width"));
}

TEST(Texture2D, ReadPixelsCopiesFromTheActiveRenderTarget) {
  // Each pixel stores its own column in red and row in green, so a copied pixel shows where it
  // came from.
  auto target = std::make_shared<RenderTexture>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      target->setPixel32(x, y, Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255));

  Texture2D copy(4, 4);
  {
    base::LogCapture log;
    copy.readPixels({0, 0, 4, 4}, 0, 0);
    EXPECT_TRUE(log.contains("no active render texture"));
    EXPECT_EQ(copy.getPixel32(3, 3), Color32());
  }
  RenderTexture::setActive(target);
  copy.readPixels({0, 0, 4, 4}, 0, 0);
  EXPECT_EQ(copy.getPixels32(), target->getPixels32());

  Texture2D part(3, 3);
  part.readPixels({2, 1, 2, 2}, 1, 1);  // source (2..3, 1..2) to (1..2, 1..2)
  EXPECT_EQ(part.getPixel32(1, 1), Color32(2, 1, 0, 255));
  EXPECT_EQ(part.getPixel32(2, 2), Color32(3, 2, 0, 255));
  EXPECT_EQ(part.getPixel32(0, 0), Color32());
  // Beyond both images: skipped, no fault.
  part.readPixels({3, 3, 5, 5}, 2, 2);
  // Only source pixel (3, 3) lies inside the 4 by 4 target, and it lands on the last pixel of the
  // 3 by 3 texture.
  EXPECT_EQ(part.getPixel32(2, 2), Color32(3, 3, 0, 255));
  // Without this reset the target would stay active for later tests in the same process.
  RenderTexture::setActive(nullptr);
  EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST(Graphics, BlitScalesByNearestSampling) {
  Texture2D source(2, 2);
  source.setPixel32(0, 0, {10, 0, 0, 255});
  source.setPixel32(1, 0, {20, 0, 0, 255});
  source.setPixel32(0, 1, {30, 0, 0, 255});
  source.setPixel32(1, 1, {40, 0, 0, 255});
  RenderTexture target(4, 2);
  // Each target pixel samples the source under its centre: column 1 maps to 1.5 * 2 / 4 = 0.75,
  // source column 0, and column 2 to 1.25, source column 1.
  Graphics::blit(source, target);
  const std::uint8_t expected[2][4] = {{10, 10, 20, 20}, {30, 30, 40, 40}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.getPixel32(x, y).r, expected[y][x]) << x << "," << y;
  RenderTexture small(1, 1);
  Graphics::blit(source, small);
  EXPECT_EQ(small.getPixel32(0, 0).r, 40);  // the source pixel under the centre (1, 1)
}

}  // namespace
}  // namespace plat
