#pragma once
// Chooses the scale factor of the canvas on its object. ScaleWithScreenSize
// follows the screen: factor = 2^lerp(log2(width / reference width),
// log2(height / reference height), matchWidthOrHeight), so 0 matches the width,
// 1 the height, and values between blend them. ConstantPixelSize uses
// scaleFactor() as it is.

#include <span>
#include <string_view>

#include "platform/core/behaviour.hpp"
#include "platform/math/vector2.hpp"

namespace plat {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
std::span<const std::string_view> fieldEnumNames(ScaleMode);

class CanvasScaler : public Behaviour {
 public:
  CanvasScaler() = default;
  CanvasScaler(const CanvasScaler&) = default;

  /// The ScaleWithScreenSize factor; 1 when a size is not positive. The match is clamped to 0..1.
  static float scaleFactorFor(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight);

  ScaleMode uiScaleMode() const { return uiScaleMode_; }
  void setUiScaleMode(ScaleMode mode);
  Vector2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vector2 resolution);
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void setMatchWidthOrHeight(float match);
  /// The factor of ConstantPixelSize.
  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float factor);

  /// The factor this scaler gives for a screen of that size.
  float scaleFactorFor(Vector2 screenSize) const;

  template <class V>
  void fields(V& v) {
    v("uiScaleMode", uiScaleMode_);
    v("referenceResolution", referenceResolution_);
    v("matchWidthOrHeight", matchWidthOrHeight_);
    v("scaleFactor", scaleFactor_);
  }

 protected:
  void onEnable() override { refit(); }
  void onDisable() override { refit(); }

 private:
  void refit();

  ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
  Vector2 referenceResolution_{800.0f, 600.0f};
  float matchWidthOrHeight_ = 0.0f;
  float scaleFactor_ = 1.0f;
};

}  // namespace plat
