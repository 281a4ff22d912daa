/*
 * Makes the audio components available to authored data by adding each type to the registry under
 * its name.
 */
#include "platform/audio/audio_components.hpp"

#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/component_type.hpp"

namespace plat {

void registerAudioComponents() {
  ComponentRegistry::add<AudioSource>("AudioSource");
  ComponentRegistry::add<AudioListener>("AudioListener");
}

}  // namespace plat
