/*
 * Converts points between world, viewport and screen space and builds the matching matrices, rays
 * and planes. Viewport space is the hub: screen points are scaled to or from it, and rays start
 * from a viewport point placed on the near plane. The point conversions use halfHeightAt and
 * aspect() directly instead of the matrices, so a change to the lens rules has to be made in both.
 */
#include "platform/render/camera_projection.hpp"

#include <cmath>

#include "platform/math/mathf.hpp"
#include "platform/render/geometry_utility.hpp"

namespace plat {

float CameraProjection::aspect() const {
  if (fixedAspect) return *fixedAspect;
  if (pixelWidth <= 0 || pixelHeight <= 0) return 1.0f;
  return static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
}

Matrix4x4 CameraProjection::projectionMatrix() const {
  if (!orthographic) return Matrix4x4::perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  // With size 5 and aspect 0.5625 the half width is 2.8125, so the view is 5.625 wide and 10 high.
  const float halfWidth = orthographicSize * aspect();
  return Matrix4x4::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                          farClipPlane);
}

Matrix4x4 CameraProjection::worldToCameraMatrix() const {
  // A point 10 units ahead leaves the inverse with z = 10 and the row flip with z = -10.
  Matrix4x4 view = Matrix4x4::trs(position, rotation, Vector3::one()).inverse();
  // Flip z: camera space looks down -z.
  view.setRow(2, -view.getRow(2));
  return view;
}

Matrix4x4 CameraProjection::worldToProjectionMatrix() const {
  return projectionMatrix() * worldToCameraMatrix();
}

float CameraProjection::halfHeightAt(float distance) const {
  if (orthographic) return orthographicSize;
  // At 60 degrees and distance 10 this is 10 * tan(30°), about 5.77.
  return distance * std::tan(fieldOfView * Mathf::deg2Rad * 0.5f);
}

Vector3 CameraProjection::worldToViewportPoint(Vector3 world) const {
  const Vector3 local = Quaternion::inverse(rotation) * (world - position);
  // Behind a perspective camera local.z is negative, and so is the half height, which mirrors x
  // and y; callers need to check z before using them.
  const float halfHeight = halfHeightAt(local.z);
  const float halfWidth = halfHeight * aspect();
  return {local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

Vector3 CameraProjection::worldToScreenPoint(Vector3 world) const {
  return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 CameraProjection::viewportToWorldPoint(Vector3 viewport) const {
  const float halfHeight = halfHeightAt(viewport.z);
  const float halfWidth = halfHeight * aspect();
  // Undoes worldToViewportPoint: with half height 5, y = 0.75 becomes 0.5 * 5 = 2.5 units above
  // the axis.
  const Vector3 local{(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight,
                      viewport.z};
  return position + rotation * local;
}

Vector3 CameraProjection::screenToWorldPoint(Vector3 screen) const {
  return viewportToWorldPoint(screenToViewportPoint(screen));
}

Vector3 CameraProjection::screenToViewportPoint(Vector3 screen) const {
  // An empty size divides by 1 instead of by zero.
  const float w = pixelWidth > 0 ? static_cast<float>(pixelWidth) : 1.0f;
  const float h = pixelHeight > 0 ? static_cast<float>(pixelHeight) : 1.0f;
  return {screen.x / w, screen.y / h, screen.z};
}

Vector3 CameraProjection::viewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth), viewport.y * static_cast<float>(pixelHeight),
          viewport.z};
}

Ray CameraProjection::viewportPointToRay(Vector3 viewport) const {
  const Vector3 origin = viewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // Orthographic rays all run parallel to the view axis. Perspective rays fan out from the camera
  // position, so nearClipPlane must be above 0: at 0 the origin equals the position and no
  // direction is left.
  if (orthographic) return Ray(origin, rotation * Vector3::forward());
  return Ray(origin, origin - position);
}

Ray CameraProjection::screenPointToRay(Vector3 screen) const {
  return viewportPointToRay(screenToViewportPoint(screen));
}

std::array<Plane, 6> CameraProjection::frustumPlanes() const {
  return GeometryUtility::calculateFrustumPlanes(worldToProjectionMatrix());
}

}  // namespace plat
