/*
 * Applies one setting or burst to each particle system in the list, skipping empty references so
 * the rest still get it.
 */
#include "bridge/components/particle_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

void ParticleComp::SetStartColor(plat::Color startColor) {
  for (const auto& particle : particles)
    if (particle) particle->main().startColor = startColor;
}

void ParticleComp::SetEmit(bool emit) {
  for (const auto& particle : particles)
    if (particle) particle->emission().enabled = emit;
}

// Each system gets the full n: with 3 filled entries, 10 asks for 30 in total.
void ParticleComp::Emit(int n) {
  for (const auto& particle : particles)
    if (particle) particle->emit(n);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
