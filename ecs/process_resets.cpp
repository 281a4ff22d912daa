/*
 * Hands the static ResetForTests functions of the core's registries and counters to
 * base::ProcessState as plain pointers; nothing is reset at this point, and a new piece of
 * process-wide core state needs its own entry here.
 */
#include "ecs/process_resets.hpp"

#include "base/process_state.hpp"
#include "ecs/component_id_manager.hpp"
#include "ecs/d_time.hpp"
#include "ecs/detail/bit_set_factory.hpp"
#include "ecs/detail/event_id_counter.hpp"
#include "ecs/engine_hooks.hpp"
#include "ecs/tag_id_manager.hpp"
#include "ecs/type_manager.hpp"

namespace Nuvak::Ecs {

void registerProcessResets() {
  base::ProcessState::add(&TypeManager::ResetForTests);
  base::ProcessState::add(&ComponentIdManager::ResetForTests);
  base::ProcessState::add(&TagIdManager::ResetForTests);
  base::ProcessState::add(&BitSetFactory::ResetForTests);
  base::ProcessState::add(&EventIdCounter::ResetForTests);
  base::ProcessState::add(&DTime::ResetForTests);
  base::ProcessState::add(&EngineHooks::ResetForTests);
}

}  // namespace Nuvak::Ecs
