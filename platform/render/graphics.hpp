#pragma once
// Image copies between textures (the drawing calls come with the renderer).

#include "platform/render/render_texture.hpp"
#include "platform/render/texture.hpp"

namespace plat {

struct Graphics {
  Graphics() = delete;

  /// Copies source into destination, scaled to its size by nearest sampling.
  static void blit(const Texture& source, RenderTexture& destination);
};

}  // namespace plat
