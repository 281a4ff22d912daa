#pragma once
// Switches the camera's audio listener with the player's sound setting: when
// woken it takes the listener on its object (none is logged, and the setting
// then switches nothing); every frame in which PlayerData::SoundOn differs from
// the setting applied last (soundMute, false at first), the listener is
// enabled exactly when sound is on.

#include "platform/audio/audio_listener.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"

namespace TheGame::Scripts {

class CameraSoundMono : public plat::Script {
 public:
  CameraSoundMono() = default;
  CameraSoundMono(const CameraSoundMono&) = default;

  /// The sound setting applied last.
  bool soundMute = false;
  plat::Ref<plat::AudioListener> listener;

 protected:
  void awake() override;
  void update() override;
};

}  // namespace TheGame::Scripts
