#pragma once
// A faceted tube along a path, closed by flat discs. A facet is the strip between
// two neighbouring ring directions; its four corners share one normal, so the tube
// shades as a prism with vertexPerLoop - 1 sides. Seen from outside, every triangle
// is wound clockwise (the front-face convention).
//
// Layout, with v = vertexPerLoop, N = nCornerLoops, n points, a = N (n - 2) and
// B = v (a + 1): the body is a + 1 pieces of four rings each (4v vertices from 4v g
// for piece g: rings 0 and 1 at the piece's start, 2 and 3 at its end, equal
// positions per pair, different normals); then the end cap's ring and centre and
// the start cap's ring and centre. 4B + 2v + 2 vertices, 6 (v + B) indices.
//
// The buffers of MeshData are resized to those lengths (their storage is kept
// when it is large enough) and every entry is overwritten. Bad input (see
// CheckPipeInput) is logged and leaves MeshData unchanged.
#include <cstdint>
#include <vector>

#include "foundation/lines/mesh_data.hpp"
#include "foundation/lines/path_data.hpp"
#include "foundation/lines/pipe_mesh_settings.hpp"

namespace Nuvak::LineRenderer3D {

class PipeMeshGeneratorFlat {
 public:
  struct DirectionInfo {
    /// The ring direction in the frame's xy plane.
    plat::Vector3 dir;
    /// The normal of the facet before this direction.
    plat::Vector3 normal1;
    /// The normal of the facet after it.
    plat::Vector3 normal2;
    /// j / (v - 1): the U position.
    float t = 0.0f;
  };

  void CreatePipeFlatEnded(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& settings);

  /// The end cap's ring and centre, then the start cap's, from vertex `first`; `lastRing`
  /// is the first vertex of the body's last ring. Shared with the smooth generator.
  template <class Table>
  static void AddFlatEndCap(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& settings,
                            const Table& directions, std::int32_t first, std::int32_t lastRing);
  /// The two fans over the caps written by AddFlatEndCap, from index `index` on.
  static void AddFlatEndCapTriangles(MeshData& meshData, std::int32_t vertexPerLoop, std::int32_t first,
                                     std::int32_t index);

  std::vector<DirectionInfo> directionLookUp;

 private:
  void UpdateDirections(const PipeMeshSettings& settings);
  void AddRings(MeshData& meshData, plat::Vector3 position, plat::Quaternion rotation, float length,
                const PipeMeshSettings& settings, int count);

  std::int32_t vertexCounter_ = 0;
  bool normalToggle_ = true;
  // The settings the direction table was made for.
  std::int32_t tableVertexPerLoop_ = 0;
  float tableAngleOffset_ = 0.0f;
};

/// The outward direction of a path end: unit(from - to), or, when that vanishes,
/// the fallback (the segment direction), so a cap never gets a zero normal.
plat::Vector3 CapDirection(plat::Vector3 from, plat::Vector3 to, plat::Vector3 fallback);

template <class Table>
void PipeMeshGeneratorFlat::AddFlatEndCap(const PathData& pathData, MeshData& meshData,
                                          const PipeMeshSettings& settings, const Table& directions,
                                          std::int32_t first, std::int32_t lastRing) {
  const auto& p = pathData.positions;
  const std::size_t n = p.size();
  const std::int32_t v = settings.vertexPerLoop;
  const float uvScale = settings.lengthToUV;
  const plat::Vector3 endDir = CapDirection(p[n - 1], p[n - 2], pathData.forwards.back());
  const plat::Vector3 startDir = CapDirection(p[0], p[1], -pathData.forwards.front());
  const std::int32_t startRing = first + v + 1;
  for (std::int32_t j = 0; j < v; ++j) {
    const plat::Vector3 dir = directions[static_cast<std::size_t>(j)].dir;
    const plat::Vector2 uv((dir.x + 1.0f) / 2.0f, uvScale * (dir.y + 1.0f) / 2.0f);
    const auto e = static_cast<std::size_t>(first + j);
    meshData.vertices[e] = meshData.vertices[static_cast<std::size_t>(lastRing + j)];
    meshData.normals[e] = endDir;
    meshData.uvs[e] = uv;
    const auto s = static_cast<std::size_t>(startRing + j);
    meshData.vertices[s] = meshData.vertices[static_cast<std::size_t>(j)];
    meshData.normals[s] = startDir;
    meshData.uvs[s] = uv;
  }
  const plat::Vector2 centreUv(0.5f, 0.5f * uvScale);
  const auto endCentre = static_cast<std::size_t>(first + v);
  meshData.vertices[endCentre] = p[n - 1];
  meshData.normals[endCentre] = endDir;
  meshData.uvs[endCentre] = centreUv;
  const auto startCentre = static_cast<std::size_t>(first + 2 * v + 1);
  meshData.vertices[startCentre] = p[0];
  meshData.normals[startCentre] = startDir;
  meshData.uvs[startCentre] = centreUv;
}

}  // namespace Nuvak::LineRenderer3D
