#pragma once

#include "platform/math/plane.hpp"
#include "platform/math/ray.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

/// One frame's pointer sample (the primary button or the first touch).
struct InputData {
  bool isFingerDown = false;
  /// The current press began off the UI; cleared when the pointer is released.
  bool isFingerDownNoUI = false;
  bool isFingerDownThisFrame = false;
  bool isFingerUpThisFrame = false;
  bool isOnUI = false;
  /// Pixels from the bottom-left corner.
  plat::Vector3 inputScreenPos;
  plat::Vector3 inputScreenPosStart;
  /// The movement since the previous sample, in inches of screen.
  plat::Vector2 deltaMovementInch;
  float dpi = 0.0f;

  float deltaMovementInchX() const { return deltaMovementInch.x; }
  float deltaMovementInchY() const { return deltaMovementInch.y; }
  plat::Vector3 deltaMovementInchXZ() const { return {deltaMovementInch.x, 0.0f, deltaMovementInch.y}; }
  plat::Vector3 deltaMovementInchXY() const { return {deltaMovementInch.x, deltaMovementInch.y, 0.0f}; }
  bool isFingerDownThisFrameNoUI() const { return isFingerDownThisFrame && !isOnUI; }

  /// The main camera's ray through the pointer. Without a main camera (logged)
  /// the ray from the pointer's screen point straight along +z.
  plat::Ray InputRay() const;
  plat::Vector3 InputRayAtY(float y) const;
  plat::Vector3 InputRayAtZ(float z) const;
  plat::Vector3 InputRayAtX(float x) const;
  /// The ray's point at the distance the plane's ray test gives, hit or not.
  plat::Vector3 InputRayAtPlane(const plat::Plane& plane) const;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
