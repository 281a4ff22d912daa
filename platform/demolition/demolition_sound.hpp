#pragma once
// The demolition sounds of a building root. Each sound is played by a temporary
// audio source at the place of the break, destroyed when its clip has played;
// the playing sources are kept in one shared list that the game may ramp (write
// volumes) and clear, which leaves the sources playing.

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

class DemolitionSound : public Component {
 public:
  struct SoundEvent {
    bool enable = false;
    /// One sound per physics step (or frame update) however many fragments break in it.
    bool once = true;
    /// Played when the list of clips is empty.
    std::shared_ptr<AudioClip> clip;
    /// Played in turn.
    std::vector<std::shared_ptr<AudioClip>> clips;

    template <class V>
    void fields(V& v) {
      v("enable", enable);
      v("once", once);
      v("clip", clip);
      v("clips", clips);
    }
  };

  SoundEvent demolition;
  /// Volume of a new source.
  float baseVolume = 1.0f;

  DemolitionSound() = default;
  DemolitionSound(const DemolitionSound& other)
      : Component(other), demolition(other.demolition), baseVolume(other.baseVolume) {}

  /// The demolition sources of every building that are playing or were (the
  /// game clears it); entries of ended sources test null.
  static std::vector<Ref<AudioSource>>& playingSources() { return playingSources_; }

  /// Plays one demolition sound at the point, when enabled and a clip is set.
  void play(Vector3 position);

  template <class V>
  void fields(V& v) {
    v("demolition", demolition);
    v("baseVolume", baseVolume);
  }

 private:
  static inline std::vector<Ref<AudioSource>> playingSources_;
  struct Moment {
    int frame;
    bool fixedStep;
    float time;
    friend bool operator==(const Moment&, const Moment&) = default;
  };
  std::size_t nextClip_ = 0;
  std::optional<Moment> lastPlayed_;
};

}  // namespace plat
