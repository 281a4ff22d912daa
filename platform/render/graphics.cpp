/*
 * Scales an image into a render target by fetching one source pixel for each destination pixel; an
 * empty source leaves the destination unchanged.
 */
#include "platform/render/graphics.hpp"

namespace plat {

void Graphics::blit(const Texture& source, RenderTexture& destination) {
  if (source.width() == 0 || source.height() == 0) return;
  const long sw = source.width(), sh = source.height(), dw = destination.width(), dh = destination.height();
  for (long y = 0; y < dh; ++y) {
    for (long x = 0; x < dw; ++x) {
      // The source pixel under the destination pixel's center.
      const int sx = static_cast<int>((2 * x + 1) * sw / (2 * dw));
      // From 4 rows to 2, y = 0 reads row 4 / 4 = 1 and y = 1 reads row 12 / 4 = 3; the result
      // stays below sh.
      const int sy = static_cast<int>((2 * y + 1) * sh / (2 * dh));
      destination.setPixel32(static_cast<int>(x), static_cast<int>(y), source.getPixel32(sx, sy));
    }
  }
}

}  // namespace plat
