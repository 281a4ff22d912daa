/*
 * Turns a convex cell into mesh arrays: each face loop is thinned to its real corners, copied with
 * the face normal and fanned into triangles. The origin is subtracted in double before narrowing
 * to float, which keeps small detail in cells far from the world origin.
 */
#include "platform/demolition/fragment_mesh_data.hpp"

#include <cmath>

namespace plat {

using detail::Vec3d;

namespace {

Vector3 toFloat(Vec3d v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// Drops loop vertices that lie on the segment between their neighbours.
std::vector<Vec3d> cornerPoints(const ConvexPolyhedron& solid, const ConvexPolyhedron::Face& face,
                                double tol) {
  std::vector<Vec3d> loop;
  for (int i : face.loop) loop.push_back(solid.vertices()[i]);
  bool changed = true;
  // Removing a vertex gives its neighbours new neighbours, so passes repeat until one removes
  // nothing or a triangle is left.
  while (changed && loop.size() > 3) {
    changed = false;
    for (std::size_t k = 0; k < loop.size() && loop.size() > 3; ++k) {
      const Vec3d prev = loop[(k + loop.size() - 1) % loop.size()], next = loop[(k + 1) % loop.size()];
      const double twiceArea = detail::dot(detail::cross(loop[k] - prev, next - prev), face.plane.normal);
      // Twice the area divided by the base length is the vertex's height over that base.
      // Multiplying instead of dividing also copes with coinciding neighbours.
      if (twiceArea <= tol * detail::length(next - prev)) {
        loop.erase(loop.begin() + static_cast<long>(k));
        changed = true;
      }
    }
  }
  return loop;
}

}  // namespace

FragmentMeshData buildFragmentMeshData(const ConvexPolyhedron& solid, Vec3d origin) {
  FragmentMeshData mesh;
  Vec3d min, max;
  solid.bounds(min, max);
  const double tol = detail::length(max - min) * 1e-6;
  for (const auto& face : solid.faces()) {
    const std::vector<Vec3d> corners = cornerPoints(solid, face, tol);
    if (corners.size() < 3) continue;
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vec3d& c : corners) {
      mesh.vertices.push_back(toFloat(c - origin));
      mesh.normals.push_back(toFloat(face.plane.normal));
    }
    auto& triangles = face.kind == FaceKind::Outer ? mesh.outerTriangles : mesh.innerTriangles;
    // The fan relies on the face being convex; five corners give 0 1 2, 0 2 3 and 0 3 4, each
    // shifted by first.
    for (int k = 1; k + 1 < static_cast<int>(corners.size()); ++k) {
      triangles.insert(triangles.end(), {first, first + k, first + k + 1});
    }
  }
  return mesh;
}

}  // namespace plat
