#pragma once

#include <cstdint>
#include <vector>

#include "bridge/tween/i_position_tween.hpp"
#include "bridge/tween/i_rotation_tween.hpp"
#include "foundation/easing/easing.hpp"

namespace Nuvak::Tween::detail {

// The two channels name their operation alike with different results; these
// bases give each its own name in the class that implements both.
class PositionChannel : public IPositionTween {
 public:
  plat::Vector3 Update(float nTime) final { return UpdatePosition(nTime); }

 protected:
  virtual plat::Vector3 UpdatePosition(float nTime) = 0;
};

class RotationChannel : public IRotationTween {
 public:
  plat::Quaternion Update(float nTime) final { return UpdateRotation(nTime); }

 protected:
  virtual plat::Quaternion UpdateRotation(float nTime) = 0;
};

}  // namespace Nuvak::Tween::detail

/// Follows the path as FollowPathTween does and faces along it, turning towards
/// the next segment over the second half of each segment. The rotation uses
/// what the position update of the same step left (the position channel runs
/// first), so one instance serves one timeline. The path needs at least two points.
class FollowAndRotatePathTween : public Nuvak::Tween::detail::PositionChannel,
                                 public Nuvak::Tween::detail::RotationChannel {
 public:
  FollowAndRotatePathTween(std::vector<plat::Vector3> pathList,
                           Nuvak::Tween::Easing::EasingFunction easingFunction, plat::Vector3 localUpVector);

  std::vector<plat::Vector3> pathList;
  Nuvak::Tween::Easing::EasingFunction easingFunction;
  float totalDistance;
  plat::Vector3 localUpVector;
  std::int32_t pathLastIdx = 0;
  plat::Vector3 currentPos;
  float currentDistanceToIdx = 0.0f;

 protected:
  plat::Vector3 UpdatePosition(float nTime) override;
  plat::Quaternion UpdateRotation(float nTime) override;
};
