#pragma once
// Copies of render targets into readable textures.
#include <memory>

#include "platform/render/render_texture.hpp"
#include "platform/render/texture2d.hpp"

namespace NuvakLib::Utils::TextureUtils {

/// Makes renderTexture the active target, reads all of it into a new RGBA8 texture of
/// its size, then leaves no target active. The pixels are not yet uploaded.
std::shared_ptr<plat::Texture2D> ReadTexture(const std::shared_ptr<plat::RenderTexture>& renderTexture);
/// ReadTexture, then uploads the pixels so that the texture can be drawn.
std::shared_ptr<plat::Texture2D> ReadTextureAndApply(
    const std::shared_ptr<plat::RenderTexture>& renderTexture);

}  // namespace NuvakLib::Utils::TextureUtils
