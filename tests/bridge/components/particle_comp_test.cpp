// The particle wrapper drives every one of its systems.

#include "bridge/components/particle_comp.hpp"

#include <gtest/gtest.h>

#include "platform/core/destroy.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

class ParticleCompTest : public BridgeTest {};

// The wrapper is used on its own here, so no types are registered and no level is started.
TEST_F(ParticleCompTest, EachOperationReachesEveryLiveSystem) {
  ParticleComp comp;
  for (const char* name : {"Sparks", "Smoke", "Gone"}) {
    plat::ParticleSystem& particles = plat::GameObject::create(name).addComponent<plat::ParticleSystem>();
    // Keeps the systems from emitting by themselves, so the count of 7 can come only from Emit.
    particles.main().playOnAwake = false;
    particles.stop();
    comp.particles.emplace_back(particles);
  }
  // The third entry stays in the list although its object is gone; the operations have to step
  // over it.
  plat::destroyImmediate(comp.particles[2]->gameObject());
  const plat::Color red(1.0f, 0.0f, 0.0f, 1.0f);
  comp.SetStartColor(red);
  comp.SetEmit(false);
  // Emission is already off at this point, yet the 7 particles appear: an explicit Emit does not
  // depend on that switch.
  comp.Emit(7);
  for (int i = 0; i < 2; ++i) {
    const plat::ParticleSystem& particles = *comp.particles[i];
    EXPECT_EQ(particles.main().startColor, red);
    EXPECT_FALSE(particles.emission().enabled);
    EXPECT_EQ(particles.particleCount(), 7);
  }
  comp.SetEmit(true);
  EXPECT_TRUE(comp.particles[0]->emission().enabled);
}

}  // namespace
}  // namespace BridgeTest
