#pragma once

#include "ecs/i_component.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::CameraSystems {

/// A target the camera keeps a pose relative to, in the target's own frame.
struct CamTargetFollowLookComp : Nuvak::Ecs::IComponent {
  plat::Vector3 camLocalPos;
  float camMinSpeed = 0.0f;
  float camExtraSpeedFromDistanceMultiplier = 0.0f;
  plat::Quaternion camLocalRotation;
  /// The share of the way to the goal rotation per second, before the angle's part.
  float camMinRotationSpeed = 0.0f;
  /// Per second and degree of the angle to the goal rotation.
  float camExtraRotationSpeedDistanceMultiplier = 0.0f;

  static CamTargetFollowLookComp Default() {
    CamTargetFollowLookComp d;
    d.camLocalPos = {0.0f, 8.5f, -15.0f};
    d.camMinSpeed = 20.0f;
    d.camExtraSpeedFromDistanceMultiplier = 2.0f;
    d.camLocalRotation = plat::Quaternion::euler(28.0f, 0.0f, 0.0f);
    d.camMinRotationSpeed = 250.0f;
    d.camExtraRotationSpeedDistanceMultiplier = 5.0f;
    return d;
  }

  template <class V>
  void fields(V& v) {
    v("camLocalPos", camLocalPos);
    v("camMinSpeed", camMinSpeed);
    v("camExtraSpeedFromDistanceMultiplier", camExtraSpeedFromDistanceMultiplier);
    v("camLocalRotation", camLocalRotation);
    v("camMinRotationSpeed", camMinRotationSpeed);
    v("camExtraRotationSpeedDistanceMultiplier", camExtraRotationSpeedDistanceMultiplier);
  }
};

}  // namespace Nuvak::CameraSystems
