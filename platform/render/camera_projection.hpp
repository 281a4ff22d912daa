#pragma once
// A camera's pose and lens, and the conversions between world, viewport (0 to 1,
// origin bottom left), screen (pixels, origin bottom left) and rays. The camera
// looks along its rotation's +z; the z of a viewport or screen point is the
// distance in front of the camera along that axis, in world units.

#include <array>
#include <optional>

#include "platform/math/matrix4x4.hpp"
#include "platform/math/plane.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/ray.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

struct CameraProjection {
  Vector3 position;
  Quaternion rotation = Quaternion::identity();
  bool orthographic = false;
  /// Vertical field of view in degrees (perspective).
  float fieldOfView = 60.0f;
  /// Half the view's height in world units (orthographic).
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  int pixelWidth = 1080;
  int pixelHeight = 1920;
  /// Width over height when set; otherwise taken from the pixel size.
  std::optional<float> fixedAspect;

  /// Width over height (1 for an empty pixel size).
  float aspect() const;

  /// OpenGL-style: the view looks down -z of camera space.
  Matrix4x4 projectionMatrix() const;
  /// World to camera space, which is right-handed (-z forward) as the projection expects.
  Matrix4x4 worldToCameraMatrix() const;
  /// projectionMatrix() * worldToCameraMatrix().
  Matrix4x4 worldToProjectionMatrix() const;

  /// A point in front of the camera plane (z > 0 for perspective views); a point on
  /// the camera plane of a perspective view has no finite viewport position.
  Vector3 worldToViewportPoint(Vector3 world) const;
  Vector3 worldToScreenPoint(Vector3 world) const;
  Vector3 viewportToWorldPoint(Vector3 viewport) const;
  Vector3 screenToWorldPoint(Vector3 screen) const;
  Vector3 screenToViewportPoint(Vector3 screen) const;
  Vector3 viewportToScreenPoint(Vector3 viewport) const;

  /// The ray from the near plane through the viewport point (z ignored).
  Ray viewportPointToRay(Vector3 viewport) const;
  Ray screenPointToRay(Vector3 screen) const;

  /// Left, right, bottom, top, near, far, with normals pointing into the view.
  std::array<Plane, 6> frustumPlanes() const;

 private:
  // Half the view's height at the given distance in front of the camera.
  float halfHeightAt(float distance) const;
};

}  // namespace plat
