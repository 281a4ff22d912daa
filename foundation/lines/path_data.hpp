#pragma once
// A polyline in a line object's local space and, derived from it before every
// build, each segment's unit direction, length and orientation frame. The frames
// are carried along the path by parallel transport, so tube rings do not twist.
//
// Degenerate paths give finite frames: a segment too short to have a direction
// (1e-5 or less) takes the direction of the segment before it (the first such
// segments take the first real direction; a path with none points along +z), and
// a first direction for which the seed up vector vanishes takes the up vector of
// the platform's look rotation.
#include <vector>

#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::LineRenderer3D {

class PathData {
 public:
  /// The polyline; authored, or replaced by the caller before a build.
  std::vector<plat::Vector3> positions;
  /// n - 1 entries each once derived.
  std::vector<plat::Vector3> forwards;
  /// Each frame's z axis is its segment's direction.
  std::vector<plat::Quaternion> loopRotations;
  std::vector<float> lengths;
  float totalLength = 0.0f;

  /// Derives the four other fields from positions (nothing for fewer than two points).
  /// The arrays are reused while the point count stays the same.
  void UpdateData();

  template <class V>
  void fields(V& v) {
    v("positions", positions);
  }
};

}  // namespace Nuvak::LineRenderer3D
