#pragma once

#include <cstdint>

#include "platform/math/vector2.hpp"

namespace NuvakLib::Math {

/// A cursor on a 2D polyline: the segment it is on, how far along that segment,
/// and the point there.
struct PathWalker2D {
  /// The point at which the walker's segment starts.
  std::int32_t currentIdx = 0;
  float currentDistanceToIdx = 0.0f;
  plat::Vector2 currentPosition;
};

}  // namespace NuvakLib::Math
