/*
 * Copies a rectangle of the active render texture into the image pixel by pixel, through the base
 * class's single-pixel read and write.
 */
#include "platform/render/texture2d.hpp"

#include <cmath>

#include "base/log.hpp"
#include "platform/math/mathf.hpp"
#include "platform/render/render_texture.hpp"

namespace plat {

void Texture2D::readPixels(const Rect& source, int destX, int destY) {
  const std::shared_ptr<RenderTexture>& target = RenderTexture::active();
  if (!target) {
    base::Log::error("Texture2D '" + name() + "': readPixels with no active render texture; nothing read");
    return;
  }
  // The corner rounds down and the size to nearest: x 1.5 with width 2.4 reads columns 1 and 2.
  const int x0 = Mathf::floorToInt(source.x), y0 = Mathf::floorToInt(source.y);
  const int w = Mathf::roundToInt(source.width), h = Mathf::roundToInt(source.height);
  for (int y = 0; y < h; ++y) {
    const int sy = y0 + y, dy = destY + y;
    if (sy < 0 || sy >= target->height() || dy < 0 || dy >= height()) continue;
    for (int x = 0; x < w; ++x) {
      const int sx = x0 + x, dx = destX + x;
      // Without the source test, getPixel32 would wrap or clamp sx instead of skipping it.
      if (sx < 0 || sx >= target->width() || dx < 0 || dx >= width()) continue;
      setPixel32(dx, dy, target->getPixel32(sx, sy));
    }
  }
}

}  // namespace plat
