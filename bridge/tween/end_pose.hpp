#pragma once

#include "bridge/tween/i_tween.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::Tween {

/// Moves a tracked pose to the end of the step: each channel the step has,
/// evaluated at 1, in the order position, rotation, scale.
void AdvanceToEnd(ITween& step, plat::Vector3& position, plat::Quaternion& rotation, plat::Vector3& scale);

}  // namespace Nuvak::Tween
