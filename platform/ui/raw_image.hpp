#pragma once
// A UI element showing a whole texture (a render target, say) tinted by the colour.

#include <memory>
#include <utility>

#include "platform/render/texture.hpp"
#include "platform/ui/graphic.hpp"

namespace plat {

class RawImage : public Graphic {
 public:
  RawImage() = default;
  RawImage(const RawImage&) = default;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

  template <class V>
  void fields(V& v) {
    Graphic::fields(v);
    v("texture", texture_);
  }

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace plat
