#pragma once

#include <cstdint>

#include "platform/math/vector3.hpp"

namespace NuvakLib::Math {

/// A cursor on a 3D polyline: the segment it is on, how far along that segment,
/// and the point there.
struct PathWalker {
  /// The point at which the walker's segment starts.
  std::int32_t currentIdx = 0;
  float currentDistanceToIdx = 0.0f;
  plat::Vector3 currentPosition;
};

}  // namespace NuvakLib::Math
