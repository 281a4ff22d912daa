/*
 * Guards the start of routines and forwards starts and stops to the routine runner, passing this
 * script as their owner.
 */
#include "platform/core/script.hpp"

#include "base/log.hpp"
#include "platform/core/detail/routine_runner.hpp"
#include "platform/core/game_object.hpp"

namespace plat {

Routine Script::startRoutine(base::Enumerator routine) {
  // alive() comes first, so the game object is not asked for on a dead script.
  if (!alive() || !gameObject().activeInHierarchy()) {
    base::Log::error("Script::startRoutine: " + toString() + " is not active; the routine was not started");
    return {};
  }
  return detail::RoutineRunner::start(*this, std::move(routine));
}

void Script::stopRoutine(Routine routine) { detail::RoutineRunner::stop(*this, routine); }

void Script::stopAllRoutines() { detail::RoutineRunner::stopAll(*this); }

}  // namespace plat
