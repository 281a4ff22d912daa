/*
 * Collects the process-wide resets of the lower libraries and of gameplay by passing function
 * addresses to base::ProcessState.
 */
#include "game/process_resets.hpp"

#include "base/process_state.hpp"
#include "bridge/process_resets.hpp"
#include "game/building/building_creator_mono.hpp"
#include "game/upgrades/upgrades_data.hpp"
#include "shell/process_resets.hpp"

namespace TheGame::Scripts {

void registerGameProcessResets() {
  Nuvak::NuvakEcsYondraIntegration::registerProcessResets();
  // Unqualified, this finds the shell's function, not the bridge's called above.
  registerProcessResets();
  base::ProcessState::add(&DesignerScripts::BuildingCreatorMono::ResetForTests);
  base::ProcessState::add(&UpgradesData::ResetForTests);
}

}  // namespace TheGame::Scripts
