/*
 * Converts a swipe direction into vectors. The integer step is the single source, and the float
 * and 3D forms are derived from it, so a change to the mapping is made in one place.
 */
#include "bridge/input/swipe_result.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

using NuvakLib::DataStructures::Vector2i;

Vector2i SwipeResult::DirVec2i() const {
  switch (direction) {
    case Direction::Left:
      return Vector2i::Left;
    case Direction::Right:
      return Vector2i::Right;
    case Direction::Up:
      return Vector2i::Up;
    case Direction::Down:
      return Vector2i::Down;
    // None and the NumberOfDirections count both end here.
    default:
      return Vector2i::Zero;
  }
}

plat::Vector2 SwipeResult::DirVec2() const {
  const Vector2i d = DirVec2i();
  return {static_cast<float>(d.x), static_cast<float>(d.y)};
}

plat::Vector3 SwipeResult::DirXZ() const {
  const plat::Vector2 d = DirVec2();
  return {d.x, 0.0f, d.y};
}

plat::Vector3 SwipeResult::DirXY() const {
  const plat::Vector2 d = DirVec2();
  return {d.x, d.y, 0.0f};
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
