#pragma once
// The shape of a tube along a path.
#include <cstdint>

namespace Nuvak::LineRenderer3D {

class PipeMeshSettings {
 public:
  float radius = 0.25f;
  /// Vertices per ring; the first and last coincide (the UV seam), so a ring has
  /// vertexPerLoop - 1 distinct directions. At least 2.
  std::int32_t vertexPerLoop = 10;
  /// Ring places at each inner point: 1 is the single-corner layout, 0 none, more
  /// round the corner over one radius before and after the point.
  std::int32_t nCornerLoops = 1;
  /// V texture units per unit of length along the path.
  float lengthToUV = 0.01f;
  /// Degrees the ring directions are turned by (faceted tubes only).
  float angleOffset = 0.0f;

  template <class V>
  void fields(V& v) {
    v("radius", radius);
    v("vertexPerLoop", vertexPerLoop);
    v("nCornerLoops", nCornerLoops);
    v("lengthToUV", lengthToUV);
    v("angleOffset", angleOffset);
  }
};

}  // namespace Nuvak::LineRenderer3D
