#pragma once
// A UI picture: a sprite tinted by the colour, of which a share (fillAmount,
// 0 to 1) is shown along the fill method (progress bars).

#include <memory>
#include <span>
#include <string_view>

#include "platform/ui/graphic.hpp"
#include "platform/ui/sprite.hpp"

namespace plat {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
std::span<const std::string_view> fieldEnumNames(FillMethod);

class Image : public Graphic {
 public:
  Image() = default;
  Image(const Image&) = default;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0..1 (NaN gives 0).
  void setFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }

  template <class V>
  void fields(V& v) {
    Graphic::fields(v);
    v("sprite", sprite_);
    v("fillAmount", fillAmount_);
    v("fillMethod", fillMethod_);
  }

 private:
  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::Radial360;
};

}  // namespace plat
