/*
 * Polls the sound setting each frame and touches the listener when the setting changes; awake
 * fetches that listener once beforehand.
 */
#include "game/camera/camera_sound_mono.hpp"

#include "base/log.hpp"
#include "platform/core/game_object.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts {

void CameraSoundMono::awake() {
  listener = getComponent<plat::AudioListener>();
  if (!listener)
    base::Log::error("CameraSoundMono on " + gameObject().name() + ": no AudioListener to switch");
}

void CameraSoundMono::update() {
  const bool soundOn = PlayerData::SoundOn();
  if (soundOn == soundMute) return;
  // True while sound is on, despite the name; stored even without a listener, so the early return
  // above applies again from the next frame.
  soundMute = soundOn;
  if (listener) listener->setEnabled(soundOn);
}

}  // namespace TheGame::Scripts
