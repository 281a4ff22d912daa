/*
 * Settles once, at waking, whether haptics can play, then checks that and the player's setting at
 * each request. Until waking `hapticSupport` is false and nothing plays.
 */
#include "shell/haptics/vibration_manager.hpp"

#include "platform/sdk/sdk.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts::Services {

void VibrationManager::OnAwake() {
  const plat::Haptics& haptics = plat::Sdk::haptics();
  hapticSupport = haptics.isSupported() && !haptics.runningOnAndroid();
}

bool VibrationManager::PlayHaptic() const { return hapticSupport && PlayerData::VibrationOn(); }

void VibrationManager::Play(plat::HapticType type) const {
  if (PlayHaptic()) plat::Sdk::haptics().play(type);
}

}  // namespace TheGame::Scripts::Services
