#pragma once
// Plays the platform's audio sources out loud through SDL2_mixer. sync(), once a
// frame after the frame's audio advance, makes the sound follow the logical
// playback: a source that started (again) since the last sync gets its clip's
// sound on a free channel (looping when the source loops); each sounding
// source's channel takes its volume, or silence while no AudioListener is
// enabled on an active object (disabling the listener is how the game mutes);
// the sound of a source that stopped, restarted, changed clip or is gone stops.
//
// The sound of a clip named NAME is the file audio/NAME.wav in the asset folder;
// a clip without a readable one stays silent, with one logged warning per clip.
// Sounds are not placed in space (spatialBlend is ignored).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/core/ref.hpp"

struct Mix_Chunk;

namespace plat {

class SoundOutput {
 public:
  /// The output on the system's audio device, or null with the reason logged.
  static std::unique_ptr<SoundOutput> open();
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  void sync();

  /// The mixer channel sounding for the source, else -1.
  int channelOf(const AudioSource& source) const;

 private:
  struct Voice {
    Ref<AudioSource> source;
    const AudioSource* key;
    int playCount;
    std::shared_ptr<AudioClip> clip;
    int channel;
  };

  SoundOutput() = default;
  Mix_Chunk* soundOf(const AudioClip& clip);

  std::vector<Voice> voices_;
  std::map<std::string, Mix_Chunk*> sounds_;
};

}  // namespace plat
