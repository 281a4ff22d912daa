#pragma once
// A smooth-shaded tube along a path: one ring of vertices per ring place, each
// vertex shared by the faces beside it and carrying the radial direction as its
// normal. The ends are rounded (four rings per cap closing to a tip) or flat discs
// built exactly as the faceted generator's. Seen from outside, every triangle is
// wound clockwise (the front-face convention).
//
// Layout, with v = vertexPerLoop, N = nCornerLoops, n points, a = N (n - 2): the
// body is a + 2 rings of v vertices in path order from 0. Flat ends follow with
// 2v + 2 vertices (6v (a + 2) indices in all); rounded ends follow with four
// start-cap rings, then four end-cap rings (v (a + 10) vertices, (6a + 54) v indices).
//
// A build whose vertex and index counts equal those already in MeshData reuses the
// buffers and the direction table and overwrites every entry; otherwise it makes
// new ones. Bad input (see CheckPipeInput) is logged and leaves MeshData unchanged.
#include <cstdint>
#include <vector>

#include "foundation/lines/mesh_data.hpp"
#include "foundation/lines/path_data.hpp"
#include "foundation/lines/pipe_mesh_settings.hpp"

namespace Nuvak::LineRenderer3D {

class PipeMeshGenerator {
 public:
  struct DirectionInfo {
    plat::Vector3 dir;
    float t = 0.0f;
  };

  /// A tube with rounded ends.
  void CreateMeshSmoothEnded(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& settings);
  /// A tube with flat ends.
  void CreatePipeFlatEnded(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& settings);

  /// 1 - (1 - normalizedTime)^3: the spacing of the rounded caps' rings.
  static float SmoothStop2(float normalizedTime);

  std::vector<DirectionInfo> directionLookUp;

 private:
  static constexpr std::int32_t nEndLoops = 4;

  /// Resizes the buffers when needed; false when the input is unusable.
  bool PrepareBuffers(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& settings,
                      bool roundedEnds);
  void AddRing(MeshData& meshData, plat::Vector3 position, plat::Quaternion rotation, float length,
               const PipeMeshSettings& settings);
  void AddBodyRings(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& settings,
                    float startLength);
  void AddRoundedCaps(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& settings);

  std::int32_t vertexCounter_ = 0;
};

}  // namespace Nuvak::LineRenderer3D
