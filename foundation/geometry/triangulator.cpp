/*
 * Cuts a polygon into triangles by ear clipping and builds flat or extruded meshes from them.
 * Triangulate keeps a shrinking list of vertex indices in counter-clockwise order, asks Snip
 * whether each corner in turn can be cut off, and Snip rejects it when InsideTriangle finds
 * another outline point in it. The mesh builders keep the vertices in path order, so the resulting
 * indices fit them directly.
 */
#include "foundation/geometry/triangulator.hpp"

#include <algorithm>
#include <cstddef>

#include "foundation/geometry/polygon_math.hpp"
#include "platform/math/mathf.hpp"
#include "platform/math/vector3.hpp"

namespace NuvakLib::Utils::Triangulator {
namespace {

float Cross(plat::Vector2 a, plat::Vector2 b) { return a.x * b.y - a.y * b.x; }

void SetMesh(plat::Mesh& mesh, const std::vector<plat::Vector3>& vertices,
             const std::vector<std::int32_t>& indices) {
  // Vertices go in before the indices that refer to them; bounds and normals are derived last from
  // the finished data.
  mesh.clear();
  mesh.setVertices(vertices);
  mesh.setTriangles(indices);
  mesh.recalculateBounds();
  mesh.recalculateNormals();
}

}  // namespace

float Area(const std::vector<plat::Vector2>& points) { return NuvakLib::Math::PolygonMath::Area(points); }

bool InsideTriangle(plat::Vector2 p0, plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p) {
  const plat::Vector2 centroid = (p0 + p1 + p2) / 3.0f;
  // Pushing the point slightly away from the centroid puts points on the border outside. Outlines
  // from PolygonMath::Combine repeat vertices, and a repeat on an ear's corner would otherwise
  // block that ear.
  const plat::Vector2 moved = p + (p - centroid).normalized() * 1e-4f;
  return Cross(p2 - p1, moved - p1) >= 0.0f && Cross(p0 - p2, moved - p2) >= 0.0f &&
         Cross(p1 - p0, moved - p0) >= 0.0f;
}

bool Snip(const std::vector<plat::Vector2>& points, std::int32_t u, std::int32_t v, std::int32_t w,
          std::int32_t n, const std::vector<std::int32_t>& V) {
  const plat::Vector2 A = points[static_cast<std::size_t>(V[static_cast<std::size_t>(u)])];
  const plat::Vector2 B = points[static_cast<std::size_t>(V[static_cast<std::size_t>(v)])];
  const plat::Vector2 C = points[static_cast<std::size_t>(V[static_cast<std::size_t>(w)])];
  // A corner that is reflex or straight in counter-clockwise order cannot be an ear.
  if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < plat::Mathf::Epsilon) return false;
  for (std::int32_t p = 0; p < n; ++p) {
    // Compares positions in V, not coordinates, so a repeated vertex is still tested.
    if (p == u || p == v || p == w) continue;
    if (InsideTriangle(A, B, C, points[static_cast<std::size_t>(V[static_cast<std::size_t>(p)])]))
      return false;
  }
  return true;
}

std::vector<std::int32_t> Triangulate(const std::vector<plat::Vector2>& points) {
  std::vector<std::int32_t> indices;
  const auto n = static_cast<std::int32_t>(points.size());
  if (n < 3) return indices;

  std::vector<std::int32_t> V(static_cast<std::size_t>(n));
  const bool counterClockwise = Area(points) > 0.0f;
  // V holds indices into points, reversed for a clockwise outline because Snip accepts only
  // counter-clockwise corners.
  for (std::int32_t i = 0; i < n; ++i) V[static_cast<std::size_t>(i)] = counterClockwise ? i : n - 1 - i;

  std::int32_t nv = n;
  // Allows two full rounds without a cut before giving up; each cut renews the allowance for the
  // smaller outline.
  std::int32_t count = 2 * nv;
  std::int32_t v = nv - 1;
  while (nv > 2) {
    if ((count--) <= 0) return indices;
    std::int32_t u = v;
    // After the last entry was erased, v equals nv and must wrap.
    if (nv <= u) u = 0;
    v = u + 1;
    if (nv <= v) v = 0;
    std::int32_t w = v + 1;
    if (nv <= w) w = 0;
    if (Snip(points, u, v, w, nv, V)) {
      indices.push_back(V[static_cast<std::size_t>(u)]);
      indices.push_back(V[static_cast<std::size_t>(v)]);
      indices.push_back(V[static_cast<std::size_t>(w)]);
      V.erase(V.begin() + v);
      --nv;
      count = 2 * nv;
    }
  }
  // Reversing the whole list also reverses each triple, which makes the triangles clockwise. The
  // square 0, 1, 2, 3 yields 3 0 1, 1 2 3 and ends as 3 2 1, 1 0 3.
  std::reverse(indices.begin(), indices.end());
  return indices;
}

void CreateMesh(const std::vector<plat::Vector2>& path, plat::Mesh& mesh) {
  const std::vector<std::int32_t> indices = Triangulate(path);
  std::vector<plat::Vector3> vertices;
  vertices.reserve(path.size());
  for (const auto& p : path) vertices.emplace_back(p);
  SetMesh(mesh, vertices, indices);
}

void CreateMesh3D(const std::vector<plat::Vector2>& path, plat::Mesh& mesh, float depth) {
  const std::vector<std::int32_t> front = Triangulate(path);
  const auto n = static_cast<std::int32_t>(path.size());
  const std::size_t k = front.size();

  // Four blocks of n: front cap, back cap, then front and back rims of the walls. The separate
  // rims keep the normals of caps and walls from mixing.
  std::vector<plat::Vector3> vertices(4 * static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    const plat::Vector2 p = path[static_cast<std::size_t>(i)];
    vertices[static_cast<std::size_t>(i)] = plat::Vector3(p.x, p.y, 0.0f);
    vertices[static_cast<std::size_t>(n + i)] = plat::Vector3(p.x, p.y, depth);
    vertices[static_cast<std::size_t>(2 * n + i)] = plat::Vector3(p.x, p.y, 0.0f);
    vertices[static_cast<std::size_t>(3 * n + i)] = plat::Vector3(p.x, p.y, depth);
  }

  std::vector<std::int32_t> indices;
  indices.reserve(2 * k + 6 * static_cast<std::size_t>(n));
  indices.insert(indices.end(), front.begin(), front.end());
  for (std::size_t t = 0; t + 2 < k; t += 3) {
    // Swapping the last two indices turns the back cap the other way from the front.
    indices.push_back(front[t] + n);
    indices.push_back(front[t + 2] + n);
    indices.push_back(front[t + 1] + n);
  }
  // The side quads as written face out along a counter-clockwise outline; a clockwise
  // one takes each triangle the other way round, so the walls face out either way.
  const bool counterClockwise = Area(path) > 0.0f;
  auto addSide = [&](std::int32_t a, std::int32_t b, std::int32_t c) {
    if (counterClockwise)
      indices.insert(indices.end(), {a, b, c});
    else
      indices.insert(indices.end(), {a, c, b});
  };
  for (std::int32_t j = 0; j < n; ++j) {
    const std::int32_t jn = (j + 1) % n;
    // Two triangles per outline edge, with jn closing the ring. For a square, edge 0 uses 8 13 12
    // and 13 8 9.
    addSide(2 * n + j, 3 * n + jn, 3 * n + j);
    addSide(3 * n + jn, 2 * n + j, 2 * n + jn);
  }
  SetMesh(mesh, vertices, indices);
}

}  // namespace NuvakLib::Utils::Triangulator
