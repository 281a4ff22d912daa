#pragma once
// The shared seeded generator with the vector draws: the same state as
// base::Random, so one initState drives every draw of the run.

#include "base/random.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

class Random : public base::Random {
 public:
  /// A point inside (or on) the unit sphere, uniformly.
  static Vector3 insideUnitSphere();
  /// A point on the unit sphere, uniformly.
  static Vector3 onUnitSphere();
  /// A point inside (or on) the unit circle, uniformly.
  static Vector2 insideUnitCircle();
};

}  // namespace plat
