#pragma once

#include "foundation/values/vector2i.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

/// The direction of a detected swipe, or None.
struct SwipeResult {
  enum class Direction { None = 0, Left = 1, Right = 2, Up = 3, Down = 4, NumberOfDirections = 5 };

  Direction direction = Direction::None;

  /// The unit step of the direction; zero for None.
  NuvakLib::DataStructures::Vector2i DirVec2i() const;
  plat::Vector2 DirVec2() const;
  /// (x, 0, y).
  plat::Vector3 DirXZ() const;
  /// (x, y, 0).
  plat::Vector3 DirXY() const;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
