#pragma once
// Triangle mesh arrays of one fragment: flat-shaded (each face has its own
// vertices), outer faces in submesh 0 and cut faces in submesh 1. Triangles are
// clockwise seen from outside: normalize(cross(b - a, c - a)) points out.

#include <vector>

#include "platform/demolition/convex_polyhedron.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

struct FragmentMeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<int> outerTriangles;
  std::vector<int> innerTriangles;
};

/// The solid's faces relative to `origin`; vertices that add no area to their
/// face (collinear runs left by cutting) are left out.
FragmentMeshData buildFragmentMeshData(const ConvexPolyhedron& solid, detail::Vec3d origin);

}  // namespace plat
