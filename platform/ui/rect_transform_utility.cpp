#include "platform/ui/rect_transform_utility.hpp"

#include <cmath>

#include "platform/math/plane.hpp"
#include "platform/math/ray.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

namespace {

// Where the screen point meets the rectangle's plane, in world space.
bool worldPointOnPlane(const RectTransform& rect, Vector2 screenPoint, const Camera* camera, Vector3& world) {
  const Plane plane(rect.rotation() * Vector3::back(), rect.position());
  if (camera != nullptr) {
    const Ray ray = camera->screenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    float enter = 0.0f;
    if (!plane.raycast(ray, enter)) return false;
    world = ray.getPoint(enter);
    return true;
  }
  // Overlay: the line through (x, y) along z, whichever side the plane is on.
  const float facing = plane.normal.z;
  if (std::abs(facing) < 1e-6f) return false;
  const Vector3 onScreen(screenPoint.x, screenPoint.y, 0.0f);
  world = onScreen + Vector3::forward() * (-plane.getDistanceToPoint(onScreen) / facing);
  return true;
}

}  // namespace

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  // Scaled flat on its x or y (a collapsed menu), the rectangle covers no point;
  // its inverse would map a whole line of the screen into it.
  const Vector3 scale = rect.lossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  Vector3 world;
  if (!worldPointOnPlane(rect, screenPoint, camera, world)) return false;
  localPoint = rect.inverseTransformPoint(world).xy();
  return true;
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  return screenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().contains(local);
}

}  // namespace plat
