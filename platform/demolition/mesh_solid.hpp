#pragma once
// The convex solid that a source mesh stands for: the mesh itself when it is
// convex, its convex hull otherwise.

#include <vector>

#include "platform/demolition/convex_polyhedron.hpp"

namespace plat {

enum class MeshSolidKind {
  Convex,      // every triangle is a supporting plane of the mesh
  Hull,        // not convex: the solid is the mesh's convex hull
  Degenerate,  // no volume (empty, flat or bad indices): the solid is empty
};

struct MeshSolid {
  ConvexPolyhedron solid;
  MeshSolidKind kind = MeshSolidKind::Degenerate;
};

MeshSolid makeMeshSolid(const std::vector<detail::Vec3d>& vertices, const std::vector<int>& triangles);

}  // namespace plat
