#include "foundation/lines/path_data.hpp"

#include <cstddef>

#include "foundation/lines/math_utils.hpp"

namespace Nuvak::LineRenderer3D {
namespace {

// Fills forwards and lengths, giving direction-less segments a neighbour's direction.
void SegmentDirections(const std::vector<plat::Vector3>& p, std::vector<plat::Vector3>& forwards,
                       std::vector<float>& lengths) {
  const std::size_t segments = forwards.size();
  std::size_t firstReal = segments;
  for (std::size_t i = 0; i < segments; ++i) {
    const plat::Vector3 d = p[i + 1] - p[i];
    lengths[i] = d.magnitude();
    forwards[i] = d.normalized();
    if (firstReal == segments && forwards[i].sqrMagnitude() > 0.0f) firstReal = i;
  }
  const plat::Vector3 first = firstReal < segments ? forwards[firstReal] : plat::Vector3::forward();
  for (std::size_t i = 0; i < segments; ++i)
    if (forwards[i].sqrMagnitude() == 0.0f) forwards[i] = i == 0 ? first : forwards[i - 1];
}

}  // namespace

void PathData::UpdateData() {
  const std::size_t n = positions.size();
  if (n < 2) return;
  const std::size_t segments = n - 1;
  if (forwards.size() != segments) {
    forwards.assign(segments, plat::Vector3::zero());
    loopRotations.assign(segments, plat::Quaternion::identity());
    lengths.assign(segments, 0.0f);
  }
  SegmentDirections(positions, forwards, lengths);

  loopRotations[0] = plat::Quaternion::lookRotation(forwards[0], MathUtils::GetOrthogonal(forwards[0]));
  // The frame's own up: the seed itself (scaled to unit length) when the seed is usable,
  // and a defined one when it vanishes.
  plat::Vector3 up = loopRotations[0] * plat::Vector3::up();
  totalLength = lengths[0];
  for (std::size_t i = 1; i < segments; ++i) {
    up = plat::Quaternion::fromToRotation(forwards[i - 1], forwards[i]) * up;
    loopRotations[i] = plat::Quaternion::lookRotation(forwards[i], up);
    totalLength += lengths[i];
  }
}

}  // namespace Nuvak::LineRenderer3D
