#pragma once
// The 2D physics world (x, y plane of the scene): its settings and the scripted step.

#include "platform/math/vector2.hpp"
#include "platform/physics2d/simulation_mode2d.hpp"

namespace plat {

class Physics2D {
 public:
  static SimulationMode2D simulationMode();
  static void setSimulationMode(SimulationMode2D mode);
  /// One step of dt seconds, then the trigger calls. Only in SimulationMode2D::Script
  /// (else logged and ignored); returns whether it stepped.
  static bool simulate(float dt);

  static Vector2 gravity();
  static void setGravity(Vector2 gravity);
};

}  // namespace plat
