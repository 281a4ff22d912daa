/*
 * Converts between viewport, screen and world space through the camera's own projection calls.
 * NuvSize is built from the two corner functions, so it is only as meaningful as they are: x and y
 * in world axes.
 */
#include "foundation/extensions/camera_extensions.hpp"

#include "platform/core/game_object.hpp"
#include "platform/math/plane.hpp"

namespace NuvakLib::CameraExtensions {

plat::Vector2 NuvTopRight(const plat::Camera& c) { return c.viewportToWorldPoint({1.0f, 1.0f, 1.0f}).xy(); }

plat::Vector2 NuvBottomLeft(const plat::Camera& c) { return c.viewportToWorldPoint({0.0f, 0.0f, 0.0f}).xy(); }

plat::Vector2 NuvSize(const plat::Camera& c) { return NuvTopRight(c) - NuvBottomLeft(c); }

bool NuvContainsPoint(const plat::Camera& c, plat::Vector2 worldPos) {
  // The depth in viewport.z is not tested, and points exactly on an edge count as outside.
  const plat::Vector3 viewport = c.worldToViewportPoint(plat::Vector3(worldPos));
  return viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f;
}

plat::Vector3 NuvScreenToWorldPoint(const plat::Camera& c, plat::Vector2 screenPos, float distanceToCamera) {
  const plat::Transform& t = c.transform();
  const plat::Vector3 forward = t.forward();
  // The plane fixes the depth along forward, not the distance from the camera, so under a
  // perspective camera an off-centre point lies farther away than distanceToCamera.
  const plat::Plane plane(forward, t.position() + forward * distanceToCamera);
  const plat::Ray ray = c.screenPointToRay(plat::Vector3(screenPos));
  float enter = 0.0f;
  plane.raycast(ray, enter);
  return ray.getPoint(enter);
}

}  // namespace NuvakLib::CameraExtensions
