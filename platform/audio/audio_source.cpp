/*
 * Tracks logical playback for the audio sources. play() puts a source on a shared list, and one
 * player hook advances the sources on it each frame. stop() just resets the source's state; the
 * hook removes it from the list afterwards, so stopping never alters the list while it is being
 * walked.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "base/log.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/player.hpp"
#include "platform/core/time.hpp"

namespace plat {

namespace {

// Audio advances after animators (order 0) and particles (order 100).
constexpr int kAudioHookOrder = 200;

// NaN is handled apart because std::clamp would return it unchanged.
float clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      spatialBlend_(other.spatialBlend_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves playback running.
  if (clip != clip_) stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) { volume_ = clamp01(volume); }

void AudioSource::setSpatialBlend(float blend) { spatialBlend_ = clamp01(blend); }

void AudioSource::play() {
  if (!clip_) {
    base::Log::warning("AudioSource on \"" + gameObject().name() + "\": play() without a clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    base::Log::warning("AudioSource on \"" + gameObject().name() +
                       "\": cannot play while disabled or inactive");
    return;
  }
  // The static's initialiser runs once, so the hook is added at the first successful play() and
  // shared by all sources.
  static const bool hookInstalled =
      (Player::addHook(PlayerPhase::Animation, &AudioSource::advanceAll, kAudioHookOrder), true);
  (void)hookInstalled;
  // A source restarted while still listed keeps its place instead of being added twice.
  if (!listed_) playingSources_.emplace_back(this);
  listed_ = true;
  playing_ = true;
  time_ = 0.0f;
  startFrame_ = Time::frameCount();
  ++playCount_;
}

void AudioSource::stop() {
  playing_ = false;
  time_ = 0.0f;
}

void AudioSource::onEnable() {
  if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::advance(float deltaTime) {
  // The frame that called play() does not count, so the clip starts at 0 whether play() ran before
  // or after the hook.
  if (startFrame_ == Time::frameCount()) return;
  time_ += deltaTime;
  const float length = clip_->length();
  if (time_ < length) return;
  if (loop_ && length > 0.0f) {
    // Keeps the overshoot so that loops do not drift: 2.5 s into a 2 s clip becomes 0.5 s.
    time_ = std::fmod(time_, length);
  } else {
    stop();
  }
}

void AudioSource::advanceAll() {
  const float dt = Time::unscaledDeltaTime();
  for (const Ref<AudioSource>& source : playingSources_)
    if (source && source->playing_) source->advance(dt);
  // Runs after the advance, so sources that ended in this frame leave at once; clearing listed_
  // lets a later play() add them again.
  std::erase_if(playingSources_, [](const Ref<AudioSource>& s) {
    if (s && s->playing_) return false;
    if (s) s->listed_ = false;
    return true;
  });
}

}  // namespace plat
