/*
 * Tests and grows an axis-aligned box kept as a centre and half sizes. The queries turn these into
 * opposite corners and work axis by axis, with faces counted as part of the box, and growing goes
 * back through setMinMax.
 */
#include "platform/math/bounds.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace plat {

void Bounds::setMinMax(Vector3 min, Vector3 max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

void Bounds::encapsulate(Vector3 point) { setMinMax(Vector3::min(min(), point), Vector3::max(max(), point)); }

void Bounds::encapsulate(const Bounds& other) {
  encapsulate(other.center - other.extents);
  encapsulate(other.center + other.extents);
}

bool Bounds::contains(Vector3 point) const {
  const Vector3 lo = min(), hi = max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
         point.z <= hi.z;
}

bool Bounds::intersects(const Bounds& other) const {
  const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
  return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
         lo.z <= otherHi.z && hi.z >= otherLo.z;
}

bool Bounds::intersectRay(const Ray& ray) const {
  float distance = 0.0f;
  return intersectRay(ray, distance);
}

// For a box from -1 to 1 on each axis and direction (1, 0, 0), an origin at (-3, 0, 0) gives the
// interval 2 to 4 and distance 2. From the centre it is -1 to 1 and distance -1, negative because
// the ray starts inside. On a miss, distance is left unchanged.
bool Bounds::intersectRay(const Ray& ray, float& distance) const {
  // Slabs: the ray's parameter interval inside each pair of faces, intersected.
  const Vector3 lo = min(), hi = max(), origin = ray.origin(), direction = ray.direction();
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis], d = direction[axis];
    // Parallel to these faces, the ray misses unless it starts between them. Dividing would give
    // NaN for an origin on a face.
    if (d == 0.0f) {
      if (o < lo[axis] || o > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - o) / d;
    float t1 = (hi[axis] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    tNear = std::max(tNear, t0);
    tFar = std::min(tFar, t1);
    if (tNear > tFar) return false;
  }
  if (tFar < 0.0f) return false;
  // A zero direction inside the box meets it where it stands.
  distance = std::isinf(tNear) ? 0.0f : tNear;
  return true;
}

// A point inside is its own closest point, so sqrDistance() gives 0 there.
Vector3 Bounds::closestPoint(Vector3 point) const { return Vector3::max(min(), Vector3::min(max(), point)); }

float Bounds::sqrDistance(Vector3 point) const { return (closestPoint(point) - point).sqrMagnitude(); }

}  // namespace plat
