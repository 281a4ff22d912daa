/*
 * Keeps SDL_mixer's channels in step with the game's audio sources. Each sync compares the list of
 * voices, one for each source taken up, with the sources' present state: outdated voices are
 * halted and dropped, the others get their volume, and newly playing sources gain a voice. Loaded
 * sounds are cached by clip name and stay in memory until the output is destroyed.
 */
#include "platform/app/sound_output.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "base/log.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/scene/asset_folder.hpp"

namespace plat {

namespace {

// The number of sounds that can be heard at once.
constexpr int kChannels = 32;

bool someoneListens() {
  for (AudioListener* listener : findObjectsOfType<AudioListener>())
    if (listener->enabled()) return true;
  return false;
}

// The mixer's scale ends at MIX_MAX_VOLUME, 128, so a volume of 0.5 gives 64.
int mixerVolume(float volume, bool heard) {
  return heard ? static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    base::Log::error(std::string("Sound: SDL audio cannot start, the game stays silent: ") + SDL_GetError());
    return nullptr;
  }
  // 1024 sample frames at 44100 Hz make a buffer of about 23 ms: a smaller one reacts sooner but
  // risks gaps.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    base::Log::error(std::string("Sound: no audio device, the game stays silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SoundOutput>(new SoundOutput());
}

SoundOutput::~SoundOutput() {
  // Channels stop before the chunks they play from are freed, and the chunks go before the mixer
  // closes.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : sounds_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SoundOutput::soundOf(const AudioClip& clip) {
  auto found = sounds_.find(clip.name());
  if (found != sounds_.end()) return found->second;
  Mix_Chunk* chunk = nullptr;
  const auto file = AssetFolder::file("audio/" + clip.name() + ".wav");
  if (!file) {
    base::Log::warning("Sound: the clip \"" + clip.name() + "\" is not a name inside the asset folder");
  } else if ((chunk = Mix_LoadWAV(file->c_str())) == nullptr) {
    base::Log::warning("Sound: the clip \"" + clip.name() + "\" stays silent: " + file->string() + ": " +
                       Mix_GetError());
  }
  // A failed load is stored as null too, so later calls find it and neither read the file nor warn
  // again.
  sounds_.emplace(clip.name(), chunk);
  return chunk;
}

void SoundOutput::sync() {
  // A channel that fell silent by itself may be handed to a new sound below.
  for (Voice& voice : voices_)
    if (voice.channel >= 0 && Mix_Playing(voice.channel) == 0) voice.channel = -1;

  const bool heard = someoneListens();
  // The play count catches a source restarted since the last sync, which still reports that it is
  // playing. Its old voice is dropped here and the loop below gives it a new one.
  std::erase_if(voices_, [&](Voice& voice) {
    const bool goesOn = voice.source && voice.source->isPlaying() &&
                        voice.source->playCount() == voice.playCount && voice.source->clip() == voice.clip;
    if (!goesOn) {
      if (voice.channel >= 0) Mix_HaltChannel(voice.channel);
      return true;
    }
    if (voice.channel >= 0) Mix_Volume(voice.channel, mixerVolume(voice.source->volume(), heard));
    return false;
  });

  for (const Ref<AudioSource>& source : AudioSource::playingSources()) {
    if (!source || !source->isPlaying() || !source->clip()) continue;
    const AudioSource* key = source.get();
    // Voices of destroyed sources were dropped above, so a new source at a reused address is not
    // mistaken for an old one.
    if (std::any_of(voices_.begin(), voices_.end(), [key](const Voice& v) { return v.key == key; })) continue;
    Voice voice{source, key, source->playCount(), source->clip(), -1};
    if (Mix_Chunk* chunk = soundOf(*voice.clip)) {
      // A full mixer leaves the source silent; it keeps its voice so it is not retried every frame.
      voice.channel = Mix_PlayChannel(-1, chunk, source->loop() ? -1 : 0);
      if (voice.channel >= 0) Mix_Volume(voice.channel, mixerVolume(source->volume(), heard));
    }
    voices_.push_back(std::move(voice));
  }
}

// Also gives -1 for a source whose voice has no channel, because its sound ended, failed to load
// or found no free channel.
int SoundOutput::channelOf(const AudioSource& source) const {
  for (const Voice& voice : voices_)
    if (voice.key == &source && voice.source) return voice.channel;
  return -1;
}

}  // namespace plat
