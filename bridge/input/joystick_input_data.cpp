/*
 * Turns a joystick's angle and deflection into a world direction relative to a given forward, with
 * or without the strength of the deflection.
 */
#include "bridge/input/joystick_input_data.hpp"

#include <limits>

#include "platform/math/quaternion.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

// The forward is not normalized, so its length scales the result: length 2 at deflection 0.5 gives
// length 1.
plat::Vector3 JoystickInputData::MovementDir(plat::Vector3 perceivedForward) const {
  return plat::Quaternion::angleAxis(inputAngle, plat::Vector3::up()) * perceivedForward *
         inputDirection.magnitude();
}

plat::Vector3 JoystickInputData::MovementDirNormalized(plat::Vector3 perceivedForward) const {
  // Without this test a centred stick would still give a full-length direction, since the angle
  // alone turns the forward.
  if (inputDirection.magnitude() <= std::numeric_limits<float>::denorm_min()) return plat::Vector3::zero();
  return (plat::Quaternion::angleAxis(inputAngle, plat::Vector3::up()) * perceivedForward).normalized();
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
