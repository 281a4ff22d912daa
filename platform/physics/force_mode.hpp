#pragma once
// How a force given to a rigid body acts.

namespace plat {

enum class ForceMode {
  /// A force (mass x length / time^2) acting over the next step.
  Force,
  /// An acceleration acting over the next step, whatever the mass.
  Acceleration,
  /// An impulse (mass x length / time) that changes the velocity at once.
  Impulse,
  /// A change of velocity at once, whatever the mass.
  VelocityChange,
};

}  // namespace plat
