#pragma once
// Registration of this library's components under their names for authored data.

namespace plat {

/// Registers "AudioSource" and "AudioListener" (repeat calls are harmless).
void registerAudioComponents();

}  // namespace plat
