#include "platform/demolition/mesh_solid.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace plat {

using detail::Plane3d;
using detail::Vec3d;

namespace {

struct HullFace {
  int a, b, c;
  Plane3d plane;
};

Plane3d planeThrough(Vec3d a, Vec3d b, Vec3d c) {
  const Vec3d n = detail::normalized(detail::cross(b - a, c - a));
  return {n, detail::dot(n, a)};
}

// Incremental convex hull; returns the planes of its faces, or nothing when the
// points span no volume.
std::vector<Plane3d> hullPlanes(const std::vector<Vec3d>& p, double tol) {
  const int n = static_cast<int>(p.size());
  int i0 = 0;
  for (int i = 1; i < n; ++i) {
    if (p[i].x < p[i0].x) i0 = i;
  }
  auto farthest = [&](auto&& measure) {
    int best = -1;
    double bestValue = tol;
    for (int i = 0; i < n; ++i) {
      const double v = measure(p[i]);
      if (v > bestValue) best = i, bestValue = v;
    }
    return best;
  };
  const int i1 = farthest([&](Vec3d q) { return detail::length(q - p[i0]); });
  if (i1 < 0) return {};
  const Vec3d axis = detail::normalized(p[i1] - p[i0]);
  const int i2 = farthest([&](Vec3d q) { return detail::length(detail::cross(q - p[i0], axis)); });
  if (i2 < 0) return {};
  const Plane3d base = planeThrough(p[i0], p[i1], p[i2]);
  const int i3 = farthest([&](Vec3d q) { return std::abs(base.distance(q)); });
  if (i3 < 0) return {};

  const Vec3d inside = (p[i0] + p[i1] + p[i2] + p[i3]) * 0.25;
  std::vector<HullFace> faces;
  auto addFace = [&](int a, int b, int c) {
    Plane3d pl = planeThrough(p[a], p[b], p[c]);
    if (pl.distance(inside) > 0) {
      std::swap(b, c);
      pl = {-pl.normal, -pl.offset};
    }
    faces.push_back({a, b, c, pl});
  };
  addFace(i0, i1, i2);
  addFace(i0, i1, i3);
  addFace(i0, i2, i3);
  addFace(i1, i2, i3);

  for (int i = 0; i < n; ++i) {
    std::set<std::pair<int, int>> visibleEdges;
    std::vector<HullFace> kept;
    for (const HullFace& f : faces) {
      if (f.plane.distance(p[i]) > tol) {
        visibleEdges.insert({f.a, f.b});
        visibleEdges.insert({f.b, f.c});
        visibleEdges.insert({f.c, f.a});
      } else {
        kept.push_back(f);
      }
    }
    if (visibleEdges.empty()) continue;
    faces = std::move(kept);
    for (const auto& [a, b] : visibleEdges) {
      // A horizon edge borders one visible face only; the new face keeps its direction.
      if (!visibleEdges.count({b, a})) faces.push_back({a, b, i, planeThrough(p[a], p[b], p[i])});
    }
  }
  std::vector<Plane3d> planes;
  for (const HullFace& f : faces) planes.push_back(f.plane);
  return planes;
}

}  // namespace

MeshSolid makeMeshSolid(const std::vector<Vec3d>& vertices, const std::vector<int>& triangles) {
  MeshSolid result;
  const int count = static_cast<int>(vertices.size());
  if (triangles.empty() || triangles.size() % 3 != 0 || count < 4) return result;
  if (std::any_of(triangles.begin(), triangles.end(), [&](int i) { return i < 0 || i >= count; }))
    return result;

  Vec3d min = vertices[0], max = vertices[0];
  for (const Vec3d& v : vertices) {
    for (int a = 0; a < 3; ++a) {
      min[a] = std::min(min[a], v[a]);
      max[a] = std::max(max[a], v[a]);
    }
  }
  const double size = detail::length(max - min);
  if (!(size > 0) || !std::isfinite(size)) return result;
  // Mesh data arrives in single precision: a plane through three float points
  // is only good to about 1e-5 of the size, so that is the noise allowed.
  const double tol = size * 1e-4;

  // Thin triangles (height below a hundredth of their longest edge) fix no
  // plane well enough in single precision; they say nothing about the shape.
  std::vector<Plane3d> trianglePlanes;
  bool convex = true;
  for (std::size_t t = 0; t < triangles.size() && convex; t += 3) {
    const Vec3d a = vertices[triangles[t]], b = vertices[triangles[t + 1]], c = vertices[triangles[t + 2]];
    const double longest = std::max({detail::length(b - a), detail::length(c - b), detail::length(a - c)});
    if (detail::length(detail::cross(b - a, c - a)) <= 0.01 * longest * longest) continue;
    const Plane3d plane = planeThrough(a, b, c);
    convex = std::all_of(vertices.begin(), vertices.end(), [&](Vec3d v) { return plane.distance(v) <= tol; });
    trianglePlanes.push_back(plane);
  }
  // A convex mesh is the intersection of its triangles' half-spaces; any other
  // stands for its hull.
  const std::vector<Plane3d> planes = convex ? trianglePlanes : hullPlanes(vertices, tol);
  if (planes.empty()) return result;

  ConvexPolyhedron solid = ConvexPolyhedron::box(min, max, FaceKind::Outer);
  for (const Plane3d& plane : planes) solid = solid.clipped(plane, FaceKind::Outer, tol);
  if (solid.empty() || solid.volume() <= tol * tol * tol) return result;
  result.solid = std::move(solid);
  result.kind = convex ? MeshSolidKind::Convex : MeshSolidKind::Hull;
  return result;
}

}  // namespace plat
