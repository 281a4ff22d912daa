#pragma once
// A particle effect as logical timing (see ParticleSimulation): emission,
// particle lifetimes and counts, no drawing. It advances in every frame's
// animation phase by the scaled frame time while its object is active.
// With main().playOnAwake it starts playing whenever its object becomes active;
// deactivating the object stops it and removes its particles. Its calls act on
// this system only, not on particle systems below it.

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/fx/particle_simulation.hpp"

namespace plat {

class ParticleSystem : public Component {
 public:
  using MainModule = ParticleSimulation::MainModule;
  using EmissionModule = ParticleSimulation::EmissionModule;

  ParticleSystem() = default;
  /// A copy for a clone: the settings, not the particles.
  ParticleSystem(const ParticleSystem& other);

  MainModule& main() { return simulation_.main; }
  const MainModule& main() const { return simulation_.main; }
  EmissionModule& emission() { return simulation_.emission; }
  const EmissionModule& emission() const { return simulation_.emission; }

  void play();
  void stop() { simulation_.stop(); }
  void clear() { simulation_.clear(); }
  /// Emits n particles at once, playing or not.
  void emit(int n);

  bool isPlaying() const { return simulation_.isPlaying(); }
  bool isEmitting() const { return simulation_.isEmitting(); }
  bool isAlive() const { return simulation_.isAlive(); }
  int particleCount() const { return simulation_.particleCount(); }
  float time() const { return simulation_.time(); }
  /// The particles' timing (for drawing).
  const ParticleSimulation& simulation() const { return simulation_; }

  template <class V>
  void fields(V& v) {
    v("main", simulation_.main);
    v("emission", simulation_.emission);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  static void advanceAll();
  // Registers it for the frame's advance (while it has something to advance).
  void track();

  ParticleSimulation simulation_;
  bool tracked_ = false;

  static inline std::vector<Ref<ParticleSystem>> liveSystems_;
};

}  // namespace plat
