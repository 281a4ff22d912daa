#pragma once

#include "platform/math/vector3.hpp"

namespace TheGame::Scripts::RopeVerlet {

/// One point of a Verlet rope, in world space.
struct RopeSegment {
  plat::Vector3 posNow;
  /// Where it was one step earlier.
  plat::Vector3 posOld;

  RopeSegment() = default;
  explicit RopeSegment(plat::Vector3 pos) : posNow(pos), posOld(pos) {}
};

}  // namespace TheGame::Scripts::RopeVerlet
