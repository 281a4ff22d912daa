#include "platform/render/geometry_utility.hpp"

#include <cmath>
#include <string>

#include "base/log.hpp"

namespace plat {

namespace {

// The plane a x + b y + c z + d >= 0 with a unit normal.
Plane unitPlane(Vector4 coefficients) {
  const Vector3 normal = coefficients.xyz();
  const float length = normal.magnitude();
  Plane plane;
  if (length > 0.0f) {
    plane.normal = normal / length;
    plane.distance = coefficients.w / length;
  }
  return plane;
}

}  // namespace

std::array<Plane, 6> GeometryUtility::calculateFrustumPlanes(const Matrix4x4& worldToProjection) {
  std::array<Plane, 6> planes;
  calculateFrustumPlanes(worldToProjection, planes);
  return planes;
}

void GeometryUtility::calculateFrustumPlanes(const Matrix4x4& worldToProjection, std::span<Plane> planes) {
  if (planes.size() < 6) {
    base::Log::error("GeometryUtility::calculateFrustumPlanes: the array holds " +
                     std::to_string(planes.size()) + " planes, 6 are needed; nothing written");
    return;
  }
  // A clip-space point is inside when -w <= x, y, z <= w: each bound is a plane of
  // the fourth row plus or minus another row.
  const Vector4 x = worldToProjection.getRow(0), y = worldToProjection.getRow(1);
  const Vector4 z = worldToProjection.getRow(2), w = worldToProjection.getRow(3);
  planes[0] = unitPlane(w + x);
  planes[1] = unitPlane(w - x);
  planes[2] = unitPlane(w + y);
  planes[3] = unitPlane(w - y);
  planes[4] = unitPlane(w + z);
  planes[5] = unitPlane(w - z);
}

bool GeometryUtility::testPlanesAabb(std::span<const Plane> planes, const Bounds& bounds) {
  for (const Plane& plane : planes) {
    const Vector3 n = plane.normal;
    const float reach = bounds.extents.x * std::fabs(n.x) + bounds.extents.y * std::fabs(n.y) +
                        bounds.extents.z * std::fabs(n.z);
    if (plane.getDistanceToPoint(bounds.center) + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace plat
