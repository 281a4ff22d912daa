#pragma once
// The base of pixel images: a width, a height and RGBA8 pixels in rows from the
// bottom up (pixel (0, 0) is the bottom left, as in screen space).

#include <memory>
#include <span>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/math/color.hpp"
#include "platform/render/color32.hpp"

namespace plat {

enum class TextureWrapMode { Repeat, Clamp };

class Texture : public Asset {
 public:
  int width() const { return width_; }
  int height() const { return height_; }

  TextureWrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

  /// The pixel at (x, y); coordinates outside the image wrap or clamp by wrapMode.
  /// An empty image reads as clear.
  Color getPixel(int x, int y) const;
  Color32 getPixel32(int x, int y) const;
  /// Writes one pixel; coordinates outside the image are ignored.
  void setPixel(int x, int y, Color color);
  void setPixel32(int x, int y, Color32 color);

  /// Every pixel, row by row from the bottom.
  const std::vector<Color32>& getPixels32() const { return pixels_; }
  /// Replaces every pixel; an array of the wrong size is logged and changes nothing.
  bool setPixels32(std::span<const Color32> pixels);

 protected:
  /// Negative sizes are logged and taken as 0. Pixels start clear.
  Texture(int width, int height);
  Texture(const Texture&) = default;
  Texture& operator=(const Texture&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  std::vector<Color32> pixels_;
};

}  // namespace plat
