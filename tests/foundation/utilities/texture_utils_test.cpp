/*
 * Checks that a render target is read back at full size into a clamped texture.
 */
#include "foundation/utilities/texture_utils.hpp"

#include <gtest/gtest.h>

#include "platform/render/graphics.hpp"
#include "platform/render/texture2d.hpp"

namespace {

using namespace NuvakLib::Utils;

TEST(TextureUtilsTest, ReadsTheWholeTargetAndLeavesNoneActive) {
  plat::Texture2D source(3, 2);
  // The marked pixel is the last one in both directions, so a read that dropped a row or column
  // would miss it.
  source.setPixel32(2, 1, plat::Color32(10, 20, 30, 255));
  auto target = std::make_shared<plat::RenderTexture>(3, 2);
  plat::Graphics::blit(source, *target);
  const auto read = TextureUtils::ReadTexture(target);
  EXPECT_EQ(read->width(), 3);
  EXPECT_EQ(read->height(), 2);
  EXPECT_EQ(read->getPixel32(2, 1).g, 20);
  EXPECT_EQ(read->wrapMode(), plat::TextureWrapMode::Clamp);
  // ReadTexture leaves the apply step to its caller; ReadTextureAndApply performs it once.
  EXPECT_EQ(read->applyCount(), 0);
  EXPECT_EQ(plat::RenderTexture::active(), nullptr);
  EXPECT_EQ(TextureUtils::ReadTextureAndApply(target)->applyCount(), 1);
}

}  // namespace
