#pragma once
// Ear-clipping triangulation of a simple polygon (a closed outline of 2D points),
// and flat or extruded meshes built from it.
#include <cstdint>
#include <vector>

#include "platform/math/vector2.hpp"
#include "platform/render/mesh.hpp"

namespace NuvakLib::Utils::Triangulator {

/// Vertex indices, three per triangle, wound clockwise in a y-up frame. Fewer than three
/// points give none; an outline on which no ear can be cut (self-intersecting, collinear)
/// stops after 2 n fruitless passes and returns the triangles found so far, unreversed.
std::vector<std::int32_t> Triangulate(const std::vector<plat::Vector2>& points);

/// The polygon as a flat mesh at z = 0.
void CreateMesh(const std::vector<plat::Vector2>& path, plat::Mesh& mesh);

/// The polygon as a prism from z = 0 to z = depth, with separate vertices for the side walls.
/// Every face points out of the prism, whichever way the outline winds.
void CreateMesh3D(const std::vector<plat::Vector2>& path, plat::Mesh& mesh, float depth);

/// The signed shoelace area (0 for no points).
float Area(const std::vector<plat::Vector2>& points);

/// Whether the corner u, v, w of the remaining outline V (n entries) is an ear.
bool Snip(const std::vector<plat::Vector2>& points, std::int32_t u, std::int32_t v, std::int32_t w,
          std::int32_t n, const std::vector<std::int32_t>& V);

/// Strictly inside the counter-clockwise triangle: points on its edges or corners are outside.
bool InsideTriangle(plat::Vector2 p0, plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p);

}  // namespace NuvakLib::Utils::Triangulator
