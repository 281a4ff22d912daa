#pragma once
// A picture cut from a texture: the texture and the rectangle of it in pixels.

#include <memory>
#include <utility>

#include "platform/core/asset.hpp"
#include "platform/math/rect.hpp"
#include "platform/render/texture2d.hpp"

namespace plat {

class Sprite : public Asset {
 public:
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect) : texture_(std::move(texture)), rect_(rect) {}

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
};

}  // namespace plat
