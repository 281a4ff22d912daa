#pragma once
// The timing of a particle system without its looks: when particles are
// emitted and how long each lives. A plain value that the ParticleSystem
// component advances with the frame time.
//
// Rules:
// - play() starts a stopped system from time 0 (a playing one carries on).
// - While playing with emission enabled, rateOverTime particles per second are
//   emitted (fractions carry over between advances), never more alive than
//   maxParticles. A non-looping system emits for `duration` seconds; a looping
//   one restarts its clock every `duration` seconds.
// - Every particle lives startLifetime seconds from its emission, also after
//   stop(); emit(n) adds n at once, playing or not.
// - isPlaying() is true from play() until stop(), or for a non-looping system
//   until its duration has passed and its last particle has died.

#include <cstdint>
#include <vector>

#include "platform/math/color.hpp"

namespace plat {

class ParticleSimulation {
 public:
  struct MainModule {
    /// Seconds of one emission cycle.
    float duration = 5.0f;
    bool loop = true;
    /// Seconds each particle lives.
    float startLifetime = 5.0f;
    Color startColor = Color::white();
    int maxParticles = 1000;
    bool playOnAwake = true;

    template <class V>
    void fields(V& v) {
      v("duration", duration);
      v("loop", loop);
      v("startLifetime", startLifetime);
      v("startColor", startColor);
      v("maxParticles", maxParticles);
      v("playOnAwake", playOnAwake);
    }
  };

  struct EmissionModule {
    bool enabled = true;
    /// Particles per second while playing.
    float rateOverTime = 10.0f;

    template <class V>
    void fields(V& v) {
      v("enabled", enabled);
      v("rateOverTime", rateOverTime);
    }
  };

  MainModule main;
  EmissionModule emission;

  void play();
  /// Stops emitting; live particles run out their lifetimes.
  void stop();
  /// Stops and removes every particle.
  void clear();
  /// Emits n particles now (up to maxParticles alive; n <= 0 emits none).
  void emit(int n);
  /// Ages particles and emits for deltaTime seconds (negative counts as 0).
  void advance(float deltaTime);

  bool isPlaying() const { return playing_ || (finishing_ && !ages_.empty()); }
  /// Playing and still within its emission time.
  bool isEmitting() const { return playing_ && emission.enabled; }
  /// Playing or with particles left.
  bool isAlive() const { return playing_ || !ages_.empty(); }
  int particleCount() const { return static_cast<int>(ages_.size()); }
  /// Seconds into the current cycle.
  float time() const { return time_; }
  /// The age of every live particle, oldest first.
  const std::vector<float>& particleAges() const { return ages_; }
  /// How many particles were ever emitted; the live ones are the last of them,
  /// so particle i of particleAges() is number emittedCount() - particleCount() + i.
  std::uint64_t emittedCount() const { return emitted_; }

 private:
  void spawn(int n);

  bool playing_ = false;
  // A non-looping system whose duration ended counts as playing while its particles live.
  bool finishing_ = false;
  float time_ = 0.0f;
  float pending_ = 0.0f;
  std::vector<float> ages_;
  std::uint64_t emitted_ = 0;
};

}  // namespace plat
