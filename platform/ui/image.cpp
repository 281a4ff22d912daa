/*
 * Supplies the fill method names and keeps the fill amount within 0 to 1.
 */
#include "platform/ui/image.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace plat {

namespace {

// The order follows the enumerators of FillMethod.
constexpr std::array<std::string_view, 5> kFillMethodNames{"Horizontal", "Vertical", "Radial90", "Radial180",
                                                           "Radial360"};

}  // namespace

std::span<const std::string_view> fieldEnumNames(FillMethod) { return kFillMethodNames; }

void Image::setFillAmount(float amount) {
  // NaN is caught first because std::clamp would return it unchanged.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace plat
