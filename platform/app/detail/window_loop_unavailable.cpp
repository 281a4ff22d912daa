/*
 * Stands in for the windowed loop in a build without one: logs why and returns exit code 1.
 */
#include "base/log.hpp"
#include "platform/app/detail/run_loops.hpp"

namespace plat::detail {

int runWindowed(const AppOptions&) {
  base::Log::error(
      "Window: this build has no window (configured with GAME_WITH_SDL or GAME_WITH_GL off); run headless");
  return 1;
}

}  // namespace plat::detail
