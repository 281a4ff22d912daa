#pragma once

#include "ecs/i_component.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::CameraSystems {

/// A target the camera keeps a fixed world offset from (found at start).
struct CamTargetFollowComp : Nuvak::Ecs::IComponent {
  /// The camera's start pose in the target's frame.
  plat::Vector3 camInitLocalPos;
  plat::Quaternion camInitLocalRotation;
  /// The camera position minus the target's, worked out at start.
  plat::Vector3 camOffset;
  /// Units per second.
  float camMinSpeed = 0.0f;
  /// Per second: extra speed per unit of distance to the goal.
  float camExtraSpeedFromDistanceMultiplier = 0.0f;

  /// The start rotation is the all-zero quaternion, not the identity.
  static CamTargetFollowComp Default() {
    CamTargetFollowComp d;
    d.camInitLocalPos = {0.0f, 8.5f, -15.0f};
    d.camInitLocalRotation = {0.0f, 0.0f, 0.0f, 0.0f};
    d.camOffset = {0.0f, 0.0f, 0.0f};
    d.camMinSpeed = 20.0f;
    d.camExtraSpeedFromDistanceMultiplier = 2.0f;
    return d;
  }

  template <class V>
  void fields(V& v) {
    v("camInitLocalPos", camInitLocalPos);
    v("camInitLocalRotation", camInitLocalRotation);
    v("camOffset", camOffset);
    v("camMinSpeed", camMinSpeed);
    v("camExtraSpeedFromDistanceMultiplier", camExtraSpeedFromDistanceMultiplier);
  }
};

}  // namespace Nuvak::CameraSystems
