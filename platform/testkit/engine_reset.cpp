/*
 * Registration comes first because resetAll runs only the resets already registered.
 */
#include "platform/testkit/engine_reset.hpp"

#include "base/process_state.hpp"
#include "platform/process_resets.hpp"

namespace plat::testkit {

void resetEngine() {
  registerProcessResets();
  base::ProcessState::resetAll();
}

}  // namespace plat::testkit
