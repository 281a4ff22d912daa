#pragma once
// Plays a clip: logical playback with the engine's timing and no sound output.
//
// - play() starts the clip from 0 (again, when already playing). It needs a clip
//   and the source active and enabled; otherwise it logs a warning naming the
//   object and does nothing.
// - Playback runs in real time (the unscaled frame time, whatever the time
//   scale): each frame's animation phase advances it, from the frame after
//   play() on. A clip of length L thus plays for L seconds of frames; at its end
//   a looping source starts over, another one stops.
// - stop(), disabling the source or deactivating its object stop playback;
//   enabling it with playOnAwake set and a clip starts it.

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace plat {

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  /// A copy for a clone: the settings, not the playback.
  AudioSource(const AudioSource& other);

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  /// Changing the clip stops playback.
  void setClip(std::shared_ptr<AudioClip> clip);
  /// 0 to 1 (clamped).
  float volume() const { return volume_; }
  void setVolume(float volume);
  /// 0 (2D) to 1 (3D), clamped.
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float blend);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  /// Seconds into the clip.
  float time() const { return time_; }
  /// How many times play() started it: a sound output restarts its sound when this changes.
  int playCount() const { return playCount_; }

  /// The sources that may be playing, in the order they started (stopped ones
  /// leave the list in the next frame's audio advance).
  static const std::vector<Ref<AudioSource>>& playingSources() { return playingSources_; }

  template <class V>
  void fields(V& v) {
    v("clip", clip_);
    v("volume", volume_);
    v("spatialBlend", spatialBlend_);
    v("loop", loop_);
    v("playOnAwake", playOnAwake_);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  static void advanceAll();
  void advance(float deltaTime);

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float spatialBlend_ = 0.0f;
  bool loop_ = false;
  bool playOnAwake_ = true;

  bool playing_ = false;
  float time_ = 0.0f;
  int startFrame_ = 0;
  int playCount_ = 0;
  bool listed_ = false;

  // The playing sources, in the order they started.
  static inline std::vector<Ref<AudioSource>> playingSources_;
};

}  // namespace plat
