#pragma once
// An axis-aligned box given by its center and half-size. Containment and
// intersection include the faces.

#include "platform/math/ray.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

struct Bounds {
  Vector3 center;
  /// Half the size along each axis.
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr void setSize(Vector3 size) { extents = size * 0.5f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  void setMinMax(Vector3 min, Vector3 max);

  /// Grows the box to include the point.
  void encapsulate(Vector3 point);
  /// Grows the box to include the other box.
  void encapsulate(const Bounds& other);

  bool contains(Vector3 point) const;
  bool intersects(const Bounds& other) const;
  bool intersectRay(const Ray& ray) const;
  /// On a hit, distance is where the ray enters the box (negative when the origin is inside).
  bool intersectRay(const Ray& ray, float& distance) const;
  /// The point of the box nearest to point (point itself when inside).
  Vector3 closestPoint(Vector3 point) const;
  /// Squared distance from the point to the box; 0 inside.
  float sqrDistance(Vector3 point) const;

  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }
};

}  // namespace plat
