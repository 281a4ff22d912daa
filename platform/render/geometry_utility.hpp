#pragma once
// Frustum planes and the box-against-planes test.

#include <array>
#include <span>

#include "platform/math/bounds.hpp"
#include "platform/math/matrix4x4.hpp"
#include "platform/math/plane.hpp"

namespace plat {

struct GeometryUtility {
  GeometryUtility() = delete;

  /// The six planes of the frustum of a world-to-clip matrix (projection times
  /// world-to-camera, OpenGL clip space) in the order left, right, bottom, top,
  /// near, far, with unit normals pointing into the frustum.
  static std::array<Plane, 6> calculateFrustumPlanes(const Matrix4x4& worldToProjection);
  /// The same, written into a caller's array of at least six planes (fewer is logged
  /// and leaves it unchanged).
  static void calculateFrustumPlanes(const Matrix4x4& worldToProjection, std::span<Plane> planes);

  /// False when the box lies wholly on the outer side of any plane; true otherwise
  /// (inside, touching or crossing; conservative near the frustum's corners).
  static bool testPlanesAabb(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace plat
