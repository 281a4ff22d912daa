#pragma once

#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

/// One joystick's state.
struct JoystickInputData {
  bool inputStarted = false;
  bool inputStartedThisFrame = false;
  bool inputEndedThisFrame = false;
  /// The use ended because the pointer was released this frame.
  bool inputEndedByFingerUp = false;
  /// Degrees clockwise from screen up: right 90, left -90, down -180.
  float inputAngle = 0.0f;
  /// Each coordinate in -1..1, length at most 1.
  plat::Vector2 inputDirection;

  /// perceivedForward turned by inputAngle about the vertical axis, times the deflection.
  plat::Vector3 MovementDir(plat::Vector3 perceivedForward) const;
  /// The same at unit length; zero without deflection.
  plat::Vector3 MovementDirNormalized(plat::Vector3 perceivedForward) const;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
