/*
 * Supplies the geometric checks that the tube generator tests share, so that they can judge a mesh
 * without listing its vertices. Triangles are addressed by the position of their first index, a
 * multiple of three, and ranges are half open. Run ExpectValid first: the other helpers look up
 * vertices through the index buffer without checking it.
 */
#pragma once
// Shared checks of generated tube meshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/lines/mesh_data.hpp"
#include "foundation/math/line_math.hpp"

namespace pipe_checks {

using plat::Vector3;

inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Equal buffer lengths, whole triangles, every index in range and every value finite.
inline void ExpectValid(const Nuvak::LineRenderer3D::MeshData& m) {
  // The lengths are compared before the loops because the loop below uses one index for all three
  // buffers. A failed ASSERT leaves this helper only; the calling test carries on.
  ASSERT_EQ(m.normals.size(), m.vertices.size());
  ASSERT_EQ(m.uvs.size(), m.vertices.size());
  ASSERT_EQ(m.triangles.size() % 3, 0u);
  for (int i : m.triangles) {
    ASSERT_GE(i, 0);
    ASSERT_LT(i, static_cast<int>(m.vertices.size()));
  }
  for (std::size_t i = 0; i < m.vertices.size(); ++i) {
    ASSERT_TRUE(Finite(m.vertices[i])) << "vertex " << i;
    ASSERT_TRUE(Finite(m.normals[i])) << "normal " << i;
    ASSERT_TRUE(std::isfinite(m.uvs[i].x) && std::isfinite(m.uvs[i].y)) << "uv " << i;
  }
}

// Left unnormalised: its length is twice the triangle's area and its sign follows the winding.
inline Vector3 GeometricNormal(const Nuvak::LineRenderer3D::MeshData& m, std::size_t t) {
  const Vector3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
                c = m.vertices[m.triangles[t + 2]];
  return Vector3::cross(b - a, c - a);
}

/// Near-zero-area triangles (the seam quad, collapsed tips) have no meaningful facing.
inline bool Degenerate(const Nuvak::LineRenderer3D::MeshData& m, std::size_t t) {
  const Vector3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
                c = m.vertices[m.triangles[t + 2]];
  const float ab = (b - a).magnitude(), bc = (c - b).magnitude(), ca = (a - c).magnitude();
  // Compares the shortest edge with the longest, so the result does not depend on the tube's
  // scale: edges of 1, 1 and 0.00005 are degenerate, as the limit is 0.0001.
  return std::min({ab, bc, ca}) < 1e-4f * std::max({ab, bc, ca});
}

inline Vector3 Centroid(const Nuvak::LineRenderer3D::MeshData& m, std::size_t t) {
  return (m.vertices[m.triangles[t]] + m.vertices[m.triangles[t + 1]] + m.vertices[m.triangles[t + 2]]) /
         3.0f;
}

// Scans every segment and keeps the closest point, comparing squared distances to avoid roots. The
// path must not be empty.
inline Vector3 NearestOnPath(const std::vector<Vector3>& path, Vector3 p) {
  Vector3 best = path[0];
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Vector3 c = Nuvak::NuvakLib::Math::LineMath::GetClosestPointOnLineSegment(p, path[i], path[i + 1]);
    if ((c - p).sqrMagnitude() < (best - p).sqrMagnitude()) best = c;
  }
  return best;
}

/// Every triangle with area in [first, last) (index positions) faces away from the path:
/// clockwise seen from outside.
inline void ExpectFacingOut(const Nuvak::LineRenderer3D::MeshData& m, const std::vector<Vector3>& path,
                            std::size_t first, std::size_t last) {
  int checked = 0;
  for (std::size_t t = first; t < last; t += 3) {
    if (Degenerate(m, t)) continue;
    const Vector3 n = GeometricNormal(m, t);
    const Vector3 c = Centroid(m, t);
    const Vector3 out = c - NearestOnPath(path, c);
    // Only the sign matters, so neither vector is normalised.
    EXPECT_GT(Vector3::dot(n, out), 0.0f) << "triangle " << t / 3;
    ++checked;
  }
  // Fails when the range was empty or held nothing but degenerate triangles, which would otherwise
  // pass without any check.
  EXPECT_GT(checked, 0);
}

/// Cap triangles face along `outward`.
inline void ExpectFacing(const Nuvak::LineRenderer3D::MeshData& m, std::size_t first, std::size_t last,
                         Vector3 outward) {
  for (std::size_t t = first; t < last; t += 3) {
    if (Degenerate(m, t)) continue;
    const Vector3 n = GeometricNormal(m, t);
    // A cosine above 0.99 allows about 8 degrees of deviation, provided that outward has unit
    // length.
    EXPECT_GT(Vector3::dot(n.normalized(), outward), 0.99f) << "triangle " << t / 3;
  }
}

}  // namespace pipe_checks
