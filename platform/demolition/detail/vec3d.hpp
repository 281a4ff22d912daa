#pragma once
// Double-precision vector for the fracture geometry. Cutting runs in double so
// that thin slivers and nearly parallel cuts stay consistent; results are handed
// out in single precision.

#include <cmath>

namespace plat::detail {

struct Vec3d {
  double x = 0, y = 0, z = 0;

  friend Vec3d operator+(Vec3d a, Vec3d b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3d operator-(Vec3d a, Vec3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3d operator-(Vec3d a) { return {-a.x, -a.y, -a.z}; }
  friend Vec3d operator*(Vec3d a, double s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3d operator*(double s, Vec3d a) { return a * s; }
  friend Vec3d operator/(Vec3d a, double s) { return {a.x / s, a.y / s, a.z / s}; }
  Vec3d& operator+=(Vec3d b) { return *this = *this + b; }
  Vec3d& operator-=(Vec3d b) { return *this = *this - b; }
  friend bool operator==(Vec3d, Vec3d) = default;

  double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
};

inline double dot(Vec3d a, Vec3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3d cross(Vec3d a, Vec3d b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3d a) { return std::sqrt(dot(a, a)); }
/// The zero vector for a vector too short to have a direction.
inline Vec3d normalized(Vec3d a) {
  const double len = length(a);
  return len > 1e-300 ? a / len : Vec3d{};
}

/// The plane dot(normal, p) = offset; normal is unit length and points out of
/// the kept half-space.
struct Plane3d {
  Vec3d normal;
  double offset = 0;

  double distance(Vec3d p) const { return dot(normal, p) - offset; }
};

}  // namespace plat::detail
