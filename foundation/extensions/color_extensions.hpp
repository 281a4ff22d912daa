#pragma once
// Shorthands on colours.
#include "platform/math/color.hpp"

namespace NuvakLib::ColorExtensions {

/// The colour with its alpha replaced.
constexpr plat::Color NuvChangeAlpha(plat::Color c, float newAlpha) {
  c.a = newAlpha;
  return c;
}

}  // namespace NuvakLib::ColorExtensions
