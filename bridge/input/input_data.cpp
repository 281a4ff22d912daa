/*
 * Turns the sampled screen position into a world ray and into points along it. The four point
 * helpers build on InputRay, which looks up the main camera anew at each call, so a result
 * reflects the camera at that moment.
 */
#include "bridge/input/input_data.hpp"

#include "base/log.hpp"
#include "foundation/math/vector_math.hpp"
#include "platform/render/camera.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

namespace VectorMath = NuvakLib::Math::VectorMath;

plat::Ray InputData::InputRay() const {
  if (const plat::Camera* camera = plat::Camera::main()) return camera->screenPointToRay(inputScreenPos);
  base::Log::error("InputData.InputRay: there is no main camera; the ray runs straight into the screen");
  // The pixel position serves as the origin unchanged: a pointer at (300, 200, 0) starts the ray
  // at that world point.
  return plat::Ray(inputScreenPos, plat::Vector3::forward());
}

plat::Vector3 InputData::InputRayAtY(float y) const { return VectorMath::RayToPointAtY(InputRay(), y); }
plat::Vector3 InputData::InputRayAtZ(float z) const { return VectorMath::RayToPointAtZ(InputRay(), z); }
plat::Vector3 InputData::InputRayAtX(float x) const { return VectorMath::RayToPointAtX(InputRay(), x); }

plat::Vector3 InputData::InputRayAtPlane(const plat::Plane& plane) const {
  const plat::Ray ray = InputRay();
  float enter = 0.0f;
  plane.raycast(ray, enter);
  return ray.getPoint(enter);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
