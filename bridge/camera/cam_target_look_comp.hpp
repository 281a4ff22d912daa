/*
 * Holds how fast the camera turns towards a look target, as a fixed part plus a part that grows
 * with the remaining angle.
 */
#pragma once

#include "ecs/i_component.hpp"

namespace Nuvak::CameraSystems {

/// A target the camera turns towards.
struct CamTargetLookComp : Nuvak::Ecs::IComponent {
  float camMinRotationSpeed = 0.0f;
  float camExtraRotationSpeedDistanceMultiplier = 0.0f;

  // A plain CamTargetLookComp has both speeds at 0 and leaves the camera unturned.
  static CamTargetLookComp Default() {
    CamTargetLookComp d;
    d.camMinRotationSpeed = 250.0f;
    d.camExtraRotationSpeedDistanceMultiplier = 5.0f;
    return d;
  }

  template <class V>
  void fields(V& v) {
    v("camMinRotationSpeed", camMinRotationSpeed);
    v("camExtraRotationSpeedDistanceMultiplier", camExtraRotationSpeedDistanceMultiplier);
  }
};

}  // namespace Nuvak::CameraSystems
