#pragma once
// When the 2D world steps: after each fixed update, or only when a script calls Physics2D::simulate.

namespace plat {

enum class SimulationMode2D { FixedUpdate, Script };

}  // namespace plat
