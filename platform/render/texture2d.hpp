#pragma once
// A readable image held in memory (RGBA8). Without a GPU, apply() only counts uploads.

#include "platform/math/rect.hpp"
#include "platform/render/texture.hpp"

namespace plat {

class Texture2D final : public Texture {
 public:
  Texture2D(int width, int height) : Texture(width, height) {}

  /// Copies the source rectangle of the active render target into this image with its
  /// lower left corner at (destX, destY). Pixels falling outside either image are
  /// skipped; with no active render target it logs an error and changes nothing.
  void readPixels(const Rect& source, int destX, int destY);

  /// Marks the pixels as uploaded for drawing.
  void apply() { ++applyCount_; }
  int applyCount() const { return applyCount_; }

 private:
  int applyCount_ = 0;
};

}  // namespace plat
