#pragma once
// An image that drawing writes into. Headless, it is a plain RGBA8 buffer; the
// active render target is what Texture2D::readPixels reads.

#include <memory>

#include "platform/render/texture.hpp"

namespace plat {

class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 24) : Texture(width, height), depth_(depthBits) {}

  int depth() const { return depth_; }

  /// The current render target (null: the screen).
  static const std::shared_ptr<RenderTexture>& active() { return active_; }
  static void setActive(std::shared_ptr<RenderTexture> target) { active_ = std::move(target); }

 private:
  int depth_;
  static inline std::shared_ptr<RenderTexture> active_;
};

}  // namespace plat
