/*
 * Turns changes of the destruction percentage into sound and haptics by comparing the current
 * value with the one stored a frame earlier. The sound and haptic methods only read that pair;
 * Update moves the stored value on.
 */
#include "game/destruction/destruction_feed_back_system.hpp"

#include "ecs/d_time.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "shell/haptics/vibration_manager.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;

void DestructionFeedBackSystem::Update() {
  if (!levelSettings->building) return;
  feedBackFilter.ForEach([this](ControllerComp& c) {
    ControlSound(c);
    ControlHaptic(c);
    // Must come after both calls: stored earlier, the two values would match, so the sounds would
    // only fade and no haptic would play.
    c.oldDestructionPercentage = c.destructionPercentage;
  });
}

void DestructionFeedBackSystem::ControlSound(const ControllerComp& c) const {
  const auto* rigid = levelSettings->building->getComponent<plat::DemolitionRigid>();
  if (rigid == nullptr || !rigid->sound) return;
  // Scaling by frame time makes the ramp per second: a multiplier of 2 over 0.02 seconds changes
  // the volume by 0.04.
  const float step = Nuvak::Ecs::DTime::deltaTime * c.soundVolumeMultiplier;
  // True for a difference in either direction.
  const bool rising = c.oldDestructionPercentage != c.destructionPercentage;
  for (const plat::Ref<plat::AudioSource>& ref : plat::DemolitionSound::playingSources()) {
    plat::AudioSource* source = ref.get();
    if (source == nullptr) continue;
    const float volume = source->volume();
    if (rising)
      source->setVolume(volume > c.baseVolume ? c.baseVolume : volume + step);
    else
      source->setVolume(volume < 0.0f ? 0.0f : volume - step);
  }
}

void DestructionFeedBackSystem::ControlHaptic(const ControllerComp& c) const {
  if (c.oldDestructionPercentage == c.destructionPercentage) return;
  if (const Services::VibrationManager* vibration = Services::VibrationManager::Instance())
    vibration->PlayCut();
}

}  // namespace TheGame::Scripts
