/*
 * Keeps each live particle as just an age and moves them all on together. A step ages and removes
 * particles before it emits, so new ones begin at age zero. They are appended at the end, which
 * keeps the oldest first.
 */
#include "platform/fx/particle_simulation.hpp"

#include <algorithm>
#include <cmath>

namespace plat {

void ParticleSimulation::play() {
  if (playing_) return;
  playing_ = true;
  finishing_ = false;
  time_ = 0.0f;
  pending_ = 0.0f;
}

void ParticleSimulation::stop() {
  playing_ = false;
  finishing_ = false;
  time_ = 0.0f;
  pending_ = 0.0f;
}

void ParticleSimulation::clear() {
  stop();
  ages_.clear();
}

void ParticleSimulation::emit(int n) { spawn(n); }

void ParticleSimulation::spawn(int n) {
  // Lowering maxParticles below the live count gives no room rather than a negative one.
  const int room = std::max(0, main.maxParticles - particleCount());
  const auto count = static_cast<std::size_t>(std::clamp(n, 0, room));
  ages_.insert(ages_.end(), count, 0.0f);
  emitted_ += count;
}

void ParticleSimulation::advance(float deltaTime) {
  const float dt = deltaTime > 0.0f ? deltaTime : 0.0f;
  for (float& age : ages_) age += dt;
  std::erase_if(ages_, [&](float age) { return age >= main.startLifetime; });
  if (!playing_) {
    // Without this, a later emit on the finished system would make it count as playing again.
    if (ages_.empty()) finishing_ = false;
    return;
  }

  float emitting = dt;
  // With duration 5, time 4.9 and a step of 0.5, only 0.1 seconds emit.
  if (!main.loop) emitting = std::clamp(main.duration - time_, 0.0f, dt);
  if (emission.enabled && emission.rateOverTime > 0.0f) {
    pending_ += emission.rateOverTime * emitting;
    const float whole = std::floor(pending_);
    pending_ -= whole;
    // Guarded: a NaN or huge count must not reach the int conversion.
    if (whole >= 1.0f)
      spawn(whole >= static_cast<float>(main.maxParticles) ? main.maxParticles : static_cast<int>(whole));
  }

  time_ += dt;
  if (time_ >= main.duration) {
    if (main.loop) {
      // Keeps the overshoot: 5.2 in a cycle of 5 becomes 0.2.
      time_ = main.duration > 0.0f ? std::fmod(time_, main.duration) : 0.0f;
    } else {
      playing_ = false;
      finishing_ = true;
      time_ = main.duration;
    }
  }
}

}  // namespace plat
