/*
 * Fills the component registry from each library in turn; NUV_WITH_GAMEPLAY decides both whether
 * the game's types are included and what hasGameplay() answers.
 */
#include "app/program_types.hpp"

#include "app/bot_hint.hpp"
#include "bridge/framework_types.hpp"
#include "platform/core/component_type.hpp"
#include "platform/scene/platform_types.hpp"
#include "shell/shell_types.hpp"
#ifdef NUV_WITH_GAMEPLAY
#include "game/game_types.hpp"
#endif

namespace app {

void registerProgramTypes() {
  plat::registerPlatformTypes();
  Nuvak::NuvakEcsYondraIntegration::RegisterFrameworkTypes();
  Nuvak::NuvakEcsYondraIntegration::RegisterFrameworkScriptTypes();
  TheGame::Scripts::RegisterShellTypes();
#ifdef NUV_WITH_GAMEPLAY
  TheGame::Scripts::RegisterGameTypes();
  TheGame::Scripts::RegisterGameScriptTypes();
#endif
  // The string is the "type" that data must use for a hint, so renaming it breaks existing data.
  plat::ComponentRegistry::add<BotHint>("BotHint");
}

bool hasGameplay() {
#ifdef NUV_WITH_GAMEPLAY
  return true;
#else
  return false;
#endif
}

}  // namespace app
