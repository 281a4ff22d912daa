#pragma once
// The sun of a scene: a directional light shining along its transform's +z with
// a colour and an intensity. The renderer lights with the first enabled one.

#include "platform/core/behaviour.hpp"
#include "platform/math/color.hpp"

namespace plat {

class Light final : public Behaviour {
 public:
  Light() = default;
  Light(const Light&) = default;

  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  void setIntensity(float intensity) { intensity_ = intensity; }

  template <class V>
  void fields(V& v) {
    v("color", color_);
    v("intensity", intensity_);
  }

 private:
  Color color_ = Color::white();
  float intensity_ = 1.0f;
};

}  // namespace plat
