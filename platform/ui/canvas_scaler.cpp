/*
 * Works out a canvas's scale factor from the screen size and has the canvas on the same object
 * apply each change at once. Setters store the new value before calling refit, so the layout it
 * triggers can already read it.
 */
#include "platform/ui/canvas_scaler.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"

namespace plat {

namespace {

constexpr std::array<std::string_view, 2> kScaleModeNames{"ConstantPixelSize", "ScaleWithScreenSize"};

}  // namespace

std::span<const std::string_view> fieldEnumNames(ScaleMode) { return kScaleModeNames; }

float CanvasScaler::scaleFactorFor(Vector2 screenSize, Vector2 referenceResolution,
                                   float matchWidthOrHeight) {
  // Written as a negated test so that NaN sizes also end here, before any division or logarithm.
  if (!(screenSize.x > 0.0f && screenSize.y > 0.0f && referenceResolution.x > 0.0f &&
        referenceResolution.y > 0.0f))
    return 1.0f;
  // std::clamp would pass NaN through, so it is replaced first.
  const float match = std::isnan(matchWidthOrHeight) ? 0.0f : std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  // Blending logarithms lets opposite ratios cancel: twice the reference width and half its height
  // at match 0.5 give 1 + (-1 - 1) * 0.5 = 0, so a factor of 1.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float CanvasScaler::scaleFactorFor(Vector2 screenSize) const {
  if (uiScaleMode_ == ScaleMode::ScaleWithScreenSize)
    return scaleFactorFor(screenSize, referenceResolution_, matchWidthOrHeight_);
  return scaleFactor_;
}

void CanvasScaler::setUiScaleMode(ScaleMode mode) {
  uiScaleMode_ = mode;
  refit();
}

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
  referenceResolution_ = resolution;
  refit();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
  matchWidthOrHeight_ = match;
  refit();
}

void CanvasScaler::setScaleFactor(float factor) {
  // NaN, infinity, zero and negatives leave the old factor in place and cause no refit.
  if (!(std::isfinite(factor) && factor > 0.0f)) return;
  scaleFactor_ = factor;
  refit();
}

void CanvasScaler::refit() {
  Canvas* canvas = getComponent<Canvas>();
  if (canvas != nullptr && canvas->isActiveAndEnabled()) canvas->layout();
}

}  // namespace plat
