/*
 * Copies the frustum planes into a buffer the caller owns; in a longer span, elements from index 6
 * on keep their values.
 */
#include "bridge/camera/camera_comp.hpp"

#include <algorithm>
#include <string>

#include "base/log.hpp"

namespace Nuvak::CameraSystems {

void CameraComp::GetFrustumPlanes(std::span<plat::Plane> planes) const {
  // Checked first, so a short span returns before the camera reference is used.
  if (planes.size() < 6) {
    base::Log::error("CameraComp.GetFrustumPlanes: an array of " + std::to_string(planes.size()) +
                     " planes cannot hold the 6 planes; it is left as it was");
    return;
  }
  const std::array<plat::Plane, 6> frustum = camera->frustumPlanes();
  std::copy(frustum.begin(), frustum.end(), planes.begin());
}

}  // namespace Nuvak::CameraSystems
