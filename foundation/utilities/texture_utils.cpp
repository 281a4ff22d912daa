/*
 * Copies a render target into a new texture. ReadTextureAndApply builds on ReadTexture and adds
 * the upload, so code that edits the pixels first can take the plain copy.
 */
#include "foundation/utilities/texture_utils.hpp"

#include "platform/math/rect.hpp"

namespace NuvakLib::Utils::TextureUtils {

std::shared_ptr<plat::Texture2D> ReadTexture(const std::shared_ptr<plat::RenderTexture>& renderTexture) {
  // readPixels reads from the active target, so this must come first. The pointer must not be
  // null, as its size is read next.
  plat::RenderTexture::setActive(renderTexture);
  auto texture = std::make_shared<plat::Texture2D>(renderTexture->width(), renderTexture->height());
  texture->setWrapMode(plat::TextureWrapMode::Clamp);
  texture->readPixels(plat::Rect(0.0f, 0.0f, static_cast<float>(renderTexture->width()),
                                 static_cast<float>(renderTexture->height())),
                      0, 0);
  plat::RenderTexture::setActive(nullptr);
  return texture;
}

std::shared_ptr<plat::Texture2D> ReadTextureAndApply(
    const std::shared_ptr<plat::RenderTexture>& renderTexture) {
  std::shared_ptr<plat::Texture2D> texture = ReadTexture(renderTexture);
  texture->apply();
  return texture;
}

}  // namespace NuvakLib::Utils::TextureUtils
