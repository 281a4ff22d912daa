#pragma once
// The places along a path where both pipe generators put rings, with the path length
// at each: the start, then the inner points, then the end. With nCornerLoops 1 each
// inner point is one place, turned half-way between its two segments; otherwise each
// inner corner gets nCornerLoops places rounding it over one radius before and after
// the point (none with 0, so the tube runs straight while the lengths still count
// every segment).
#include <cstddef>
#include <cstdint>

#include "foundation/lines/path_data.hpp"
#include "foundation/lines/pipe_mesh_settings.hpp"
#include "platform/math/mathf.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::LineRenderer3D::detail {

/// add(position, rotation, length, inner) for every place in path order; `inner` is
/// false for the two end places. The path data must be updated for its points.
template <class Add>
void ForEachRingPlace(const PathData& pathData, const PipeMeshSettings& settings, float startLength,
                      Add&& add) {
  const auto& p = pathData.positions;
  const auto n = static_cast<std::int32_t>(p.size());
  const std::int32_t N = settings.nCornerLoops;
  const float r = settings.radius;
  const auto& rotations = pathData.loopRotations;
  const auto& lengths = pathData.lengths;
  float length = startLength;
  add(p[0], rotations[0], length, false);
  if (N == 1) {
    for (std::int32_t i = 1; i < n - 1; ++i) {
      const auto prev = static_cast<std::size_t>(i - 1);
      const auto cur = static_cast<std::size_t>(i);
      length += lengths[prev];
      add(p[cur], plat::Quaternion::slerp(rotations[prev], rotations[cur], 0.5f), length, true);
    }
    length += lengths.back();
  } else {
    length += r;
    const float f = 1.0f / static_cast<float>(N - 1);
    for (std::int32_t i = 1; i < n - 1; ++i) {
      const auto prev = static_cast<std::size_t>(i - 1);
      const auto cur = static_cast<std::size_t>(i);
      const plat::Vector3 P = p[cur];
      const plat::Vector3 fp = pathData.forwards[prev];
      const plat::Vector3 fn = pathData.forwards[cur];
      length += lengths[prev] - 2.0f * r - 2.0f * r * f;
      for (std::int32_t k = 0; k < N; ++k) {
        const float l = static_cast<float>(k) * f;
        const plat::Vector3 position = l <= 0.5f ? P - fp * r + fp * r * plat::Mathf::clamp01(2.0f * l)
                                                 : P + fn * r * plat::Mathf::clamp01(2.0f * (l - 0.5f));
        length += 2.0f * r * f;
        add(position, plat::Quaternion::slerp(rotations[prev], rotations[cur], l), length, true);
      }
    }
    length += lengths.back() - r;
  }
  add(p.back(), rotations.back(), length, false);
}

}  // namespace Nuvak::LineRenderer3D::detail
