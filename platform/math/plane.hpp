#pragma once
// A plane dot(normal, p) + distance = 0 with a unit normal; the positive side is
// the one the normal points to.

#include "platform/math/ray.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  constexpr Plane() = default;
  /// The plane with normal inNormal (normalized) at signed distance d from the origin.
  Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
  /// The plane with normal inNormal (normalized) through inPoint.
  Plane(Vector3 inNormal, Vector3 inPoint);
  /// The plane through a, b and c whose front is the side from which they appear clockwise.
  Plane(Vector3 a, Vector3 b, Vector3 c);

  /// Signed distance: positive on the normal's side.
  float getDistanceToPoint(Vector3 point) const;
  /// True on the normal's side (strictly).
  bool getSide(Vector3 point) const;
  Vector3 closestPointOnPlane(Vector3 point) const;

  /// True when the ray meets the plane ahead of its origin; enter is the distance along
  /// the ray (negative for a plane behind). A ray parallel to the plane gives false and 0.
  bool raycast(const Ray& ray, float& enter) const;

  /// Turns the plane to face the other way.
  void flip();
  Plane flipped() const;
};

}  // namespace plat
