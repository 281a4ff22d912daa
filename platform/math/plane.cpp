/*
 * Builds planes from points and answers distance, side and ray queries, nearly all through the
 * signed distance dot(normal, p) + distance, which relies on the normal having unit length.
 */
#include "platform/math/plane.hpp"

#include "platform/math/mathf.hpp"

namespace plat {

Plane::Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()) {
  distance = -Vector3::dot(normal, inPoint);
}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : normal(Vector3::cross(b - a, c - a).normalized()) {
  distance = -Vector3::dot(normal, a);
}

float Plane::getDistanceToPoint(Vector3 point) const { return Vector3::dot(normal, point) + distance; }

bool Plane::getSide(Vector3 point) const { return getDistanceToPoint(point) > 0.0f; }

Vector3 Plane::closestPointOnPlane(Vector3 point) const { return point - normal * getDistanceToPoint(point); }

bool Plane::raycast(const Ray& ray, float& enter) const {
  const float along = Vector3::dot(ray.direction(), normal);
  const float toPlane = -Vector3::dot(ray.origin(), normal) - distance;
  // The relative tolerance cannot exceed |along| itself, so only a practically zero value counts
  // as parallel.
  if (Mathf::approximately(along, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  // For the plane y = 2 facing up and a ray from y = 5 straight down, this is -3 / -1 = 3.
  enter = toPlane / along;
  return enter > 0.0f;
}

void Plane::flip() {
  // Negating both parts keeps the same points on the plane and swaps its sides.
  normal = -normal;
  distance = -distance;
}

Plane Plane::flipped() const {
  Plane result = *this;
  result.flip();
  return result;
}

}  // namespace plat
