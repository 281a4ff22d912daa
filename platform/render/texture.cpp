/*
 * Keeps an image as one flat row-by-row array and gives access to single pixels or all of them.
 * Reads send coordinates through wrap, while writes drop those outside the image. The Color calls
 * convert and pass on to the Color32 calls, which work out the index.
 */
#include "platform/render/texture.hpp"

#include <string>

#include "base/log.hpp"

namespace plat {

namespace {

int checkedSize(int size, const char* what) {
  if (size >= 0) return size;
  base::Log::error(std::string("Texture: negative ") + what + " " + std::to_string(size) + " taken as 0");
  return 0;
}

// Needs size > 0, which getPixel32 ensures by returning early for an empty image. In C++ the
// remainder takes the sign of value: for size 4, -1 % 4 is -1, and adding 4 gives column 3.
int wrap(int value, int size, TextureWrapMode mode) {
  if (mode == TextureWrapMode::Clamp) return value < 0 ? 0 : (value >= size ? size - 1 : value);
  const int r = value % size;
  return r < 0 ? r + size : r;
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(checkedSize(width, "width")),
      height_(checkedSize(height, "height")),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

Color Texture::getPixel(int x, int y) const { return getPixel32(x, y).toColor(); }

Color32 Texture::getPixel32(int x, int y) const {
  if (pixels_.empty()) return {};
  const int px = wrap(x, width_, wrapMode_), py = wrap(y, height_, wrapMode_);
  return pixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(px)];
}

void Texture::setPixel(int x, int y, Color color) { setPixel32(x, y, Color32::fromColor(color)); }

void Texture::setPixel32(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
      color;
}

bool Texture::setPixels32(std::span<const Color32> pixels) {
  // Equal counts keep pixels_ at width times height, which the index arithmetic relies on.
  if (pixels.size() != pixels_.size()) {
    base::Log::error("Texture '" + name() + "': setPixels32 got " + std::to_string(pixels.size()) +
                     " pixels for a " + std::to_string(width_) + " x " + std::to_string(height_) +
                     " image; the pixels are unchanged");
    return false;
  }
  pixels_.assign(pixels.begin(), pixels.end());
  return true;
}

}  // namespace plat
