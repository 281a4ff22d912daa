#pragma once

#include <vector>

#include "bridge/tween/i_position_tween.hpp"
#include "foundation/easing/easing.hpp"

namespace Nuvak::Tween {

/// The point reached from the path's start after ease(t) x totalDistance along
/// it. The path needs at least one point.
class FollowPathTween : public IPositionTween {
 public:
  FollowPathTween(std::vector<plat::Vector3> pathList, Easing::EasingFunction easingFunction);
  plat::Vector3 Update(float nTime) override;

  std::vector<plat::Vector3> pathList;
  Easing::EasingFunction easingFunction;
  /// The sum of the segments' lengths.
  float totalDistance;
};

}  // namespace Nuvak::Tween
