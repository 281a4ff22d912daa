#pragma once
// Shorthands on vectors.
#include <cmath>

#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace NuvakLib::VectorExtensions {

constexpr plat::Vector2 NuvElementWiseMultiply(plat::Vector2 vec, plat::Vector2 other) {
  return plat::Vector2::scale(vec, other);
}
constexpr plat::Vector3 NuvElementWiseMultiply(plat::Vector3 vec, plat::Vector3 other) {
  return plat::Vector3::scale(vec, other);
}

/// Some component is not a number.
inline bool NuvIsNan(plat::Vector2 vec) { return std::isnan(vec.x) || std::isnan(vec.y); }
inline bool NuvIsNan(plat::Vector3 vec) {
  return std::isnan(vec.x) || std::isnan(vec.y) || std::isnan(vec.z);
}

/// Some component is plus or minus infinity.
inline bool NuvIsInfinity(plat::Vector2 vec) { return std::isinf(vec.x) || std::isinf(vec.y); }
inline bool NuvIsInfinity(plat::Vector3 vec) {
  return std::isinf(vec.x) || std::isinf(vec.y) || std::isinf(vec.z);
}

}  // namespace NuvakLib::VectorExtensions
