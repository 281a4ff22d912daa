#pragma once
// Where sounds are heard from (the camera's ear). Logical only: disabling it is
// the game's way to mute, and sources keep their timing either way.

#include "platform/core/behaviour.hpp"

namespace plat {

class AudioListener : public Behaviour {
 public:
  AudioListener() = default;
  AudioListener(const AudioListener&) = default;
};

}  // namespace plat
