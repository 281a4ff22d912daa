/*
 * Ties particle simulations to the frame loop. Playing or emitting puts a system on a shared list,
 * and a single animation-phase hook advances the listed systems and drops those with nothing left
 * to do.
 */
#include "platform/fx/particle_system.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/player.hpp"
#include "platform/core/time.hpp"

namespace plat {

namespace {

// Particles advance after animators (order 0) and before audio (order 200).
constexpr int kParticleHookOrder = 100;

}  // namespace

// Only the settings are copied, not the live particles or the clock.
ParticleSystem::ParticleSystem(const ParticleSystem& other) : Component(other) {
  simulation_.main = other.simulation_.main;
  simulation_.emission = other.simulation_.emission;
}

void ParticleSystem::play() {
  simulation_.play();
  track();
}

void ParticleSystem::emit(int n) {
  simulation_.emit(n);
  track();
}

void ParticleSystem::onEnable() {
  if (simulation_.main.playOnAwake) play();
}

void ParticleSystem::onDisable() { simulation_.clear(); }

void ParticleSystem::track() {
  // The static initialiser runs once, so the hook is added once for all systems.
  static const bool hookInstalled =
      (Player::addHook(PlayerPhase::Animation, &ParticleSystem::advanceAll, kParticleHookOrder), true);
  (void)hookInstalled;
  // A system listed twice would advance twice per frame.
  if (tracked_ || !simulation_.isAlive()) return;
  tracked_ = true;
  liveSystems_.emplace_back(this);
}

void ParticleSystem::advanceAll() {
  const float dt = Time::deltaTime();
  for (const Ref<ParticleSystem>& system : liveSystems_)
    if (system && system->gameObject().activeInHierarchy()) system->simulation_.advance(dt);
  std::erase_if(liveSystems_, [](const Ref<ParticleSystem>& s) {
    if (s && s->simulation_.isAlive()) return false;
    // Clearing the flag lets a later play or emit list the system again.
    if (s) s->tracked_ = false;
    return true;
  });
}

}  // namespace plat
