/*
 * Collects the resets of the bridge, the shell and, when built in, the game; the caller then runs
 * them through ProcessState::resetAll().
 */
#include "app/process_resets.hpp"

#include "bridge/process_resets.hpp"
#include "shell/process_resets.hpp"
#ifdef NUV_WITH_GAMEPLAY
#include "game/process_resets.hpp"
#endif

namespace app {

void registerProcessResets() {
  Nuvak::NuvakEcsYondraIntegration::registerProcessResets();
  TheGame::Scripts::registerProcessResets();
#ifdef NUV_WITH_GAMEPLAY
  TheGame::Scripts::registerGameProcessResets();
#endif
}

}  // namespace app
