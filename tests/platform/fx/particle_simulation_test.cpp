/*
 * Steps a particle simulation in fixed frames and checks emission, ageing, limits and the play
 * state by counting particles. Most cases use one particle per frame with a life of 16 frames, so
 * the expected counts can be worked out by hand. Frame times are sums of sixteenths, which floats
 * hold exactly, so ages and times are compared without tolerance.
 */
#include "platform/fx/particle_simulation.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace plat {
namespace {

constexpr float kFrame = 0.0625f;  // exact in binary

void frames(ParticleSimulation& p, int n) {
  for (int i = 0; i < n; ++i) p.advance(kFrame);
}

ParticleSimulation oneParticlePerFrame() {
  ParticleSimulation p;
  p.main.startLifetime = 1.0f;
  // 16 per second x 1/16 s is one particle per frame, and a lifetime of 1 s is 16 frames.
  p.emission.rateOverTime = 16.0f;
  return p;
}

TEST(ParticleSimulation, NothingHappensBeforePlay) {
  ParticleSimulation p;
  frames(p, 10);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.particleCount(), 0);
}

TEST(ParticleSimulation, CountRisesAtTheRateAndLevelsOffAtRateTimesLifetime) {
  ParticleSimulation p = oneParticlePerFrame();
  p.play();
  EXPECT_TRUE(p.isPlaying());
  EXPECT_TRUE(p.isEmitting());
  const struct {
    int frames;
    int count;
  } checkpoints[] = {{1, 1}, {7, 8}, {8, 16}, {1, 16}, {40, 16}};
  // The frame counts add up, giving checks after 1, 8, 16, 17 and 57 frames. From frame 17 on, one
  // particle dies for each one born, so the count stays at 16.
  for (const auto& c : checkpoints) {
    frames(p, c.frames);
    EXPECT_EQ(p.particleCount(), c.count);
  }
}

TEST(ParticleSimulation, FractionalEmissionCarriesOver) {
  ParticleSimulation p;
  p.emission.rateOverTime = 10.0f;  // 0.625 per frame
  p.play();
  frames(p, 1);
  EXPECT_EQ(p.particleCount(), 0);
  // The fraction left by the first frame is kept: 16 x 0.625 = 10. Dropping it each frame would
  // never emit anything.
  frames(p, 15);  // one second
  EXPECT_EQ(p.particleCount(), 10);
}

TEST(ParticleSimulation, StopEndsEmissionAndLetsParticlesLiveOut) {
  ParticleSimulation p = oneParticlePerFrame();
  p.play();
  frames(p, 4);
  p.stop();
  EXPECT_FALSE(p.isPlaying());
  EXPECT_TRUE(p.isAlive());
  frames(p, 12);  // the oldest particle is 0.9375 s old, the youngest 0.75 s
  EXPECT_EQ(p.particleCount(), 4);
  // The oldest particle now reaches 1 s exactly, and reaching the lifetime is enough to die.
  frames(p, 1);
  EXPECT_EQ(p.particleCount(), 3);
  frames(p, 3);
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.isAlive());
}

TEST(ParticleSimulation, EmissionSwitchStopsNewParticlesWhilePlaying) {
  ParticleSimulation p = oneParticlePerFrame();
  p.emission.enabled = false;
  p.play();
  frames(p, 8);
  EXPECT_TRUE(p.isPlaying());
  EXPECT_FALSE(p.isEmitting());
  EXPECT_EQ(p.particleCount(), 0);
  p.emission.enabled = true;
  // Frames spent switched off build up no backlog, so two frames give 2 particles and not 10.
  frames(p, 2);
  EXPECT_EQ(p.particleCount(), 2);
}

TEST(ParticleSimulation, EmitAddsAtOnceWithoutPlayingUpToTheMaximum) {
  ParticleSimulation p;
  p.main.startLifetime = 0.5f;
  p.main.maxParticles = 20;
  p.emit(5);
  EXPECT_EQ(p.particleCount(), 5);
  EXPECT_FALSE(p.isPlaying());
  // Only 15 of the 50 fit under the maximum of 20; the rest are dropped, not queued.
  p.emit(50);
  EXPECT_EQ(p.particleCount(), 20);
  p.emit(-3);
  EXPECT_EQ(p.particleCount(), 20);
  // A life of 0.5 s is 8 frames: after 7 all are alive, after the eighth all are gone.
  frames(p, 7);
  EXPECT_EQ(p.particleCount(), 20);
  frames(p, 1);
  EXPECT_EQ(p.particleCount(), 0);
}

TEST(ParticleSimulation, AgesRunOldestFirstAndTheCountNumbersEveryParticleEmitted) {
  ParticleSimulation p = oneParticlePerFrame();  // lives 16 frames
  p.main.maxParticles = 4;
  p.play();
  frames(p, 3);
  p.emit(3);  // only one more fits
  ASSERT_EQ(p.particleAges().size(), 4u);
  // A particle starts at age 0 in the frame that emits it, so three frames give ages 2, 1 and 0,
  // and the one from emit() adds another 0.
  EXPECT_EQ(p.particleAges(), (std::vector<float>{2 * kFrame, kFrame, 0.0f, 0.0f}));
  // The two particles that did not fit are not counted as emitted.
  EXPECT_EQ(p.emittedCount(), 4u);
  p.stop();
  frames(p, 14);  // the first dies at 16 frames of age
  EXPECT_EQ(p.particleAges(), (std::vector<float>{15 * kFrame, 14 * kFrame, 14 * kFrame}));
  EXPECT_EQ(p.emittedCount(), 4u);
  p.clear();
  p.emit(2);
  // clear() removes the particles but keeps the running total: 4 + 2 = 6.
  EXPECT_EQ(p.emittedCount(), 6u);
}

TEST(ParticleSimulation, ANonLoopingSystemPlaysUntilItsDurationAndLastParticleEnd) {
  ParticleSimulation p = oneParticlePerFrame();
  p.main.loop = false;
  p.main.duration = 0.5f;
  p.play();
  frames(p, 8);  // the whole duration: 8 particles
  EXPECT_EQ(p.particleCount(), 8);
  EXPECT_FALSE(p.isEmitting());
  frames(p, 8);
  EXPECT_EQ(p.particleCount(), 8) << "emitted after its duration";
  // The duration is over but the particles are still alive, and that keeps the system playing.
  EXPECT_TRUE(p.isPlaying());
  frames(p, 8);  // the last particle, born at 0.5 s, dies at 1.5 s
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.isPlaying());

  p.play();  // plays again from the start
  frames(p, 2);
  // The emission time starts over as well; otherwise the spent duration would leave this at 0.
  EXPECT_EQ(p.particleCount(), 2);
}

TEST(ParticleSimulation, ALoopingSystemRestartsItsCycle) {
  ParticleSimulation p = oneParticlePerFrame();
  p.main.duration = 1.0f;
  p.play();
  frames(p, 20);  // 1.25 s
  // The cycle time wraps at the duration: 1.25 s - 1 s = 0.25 s.
  EXPECT_EQ(p.time(), 0.25f);
  EXPECT_TRUE(p.isEmitting());
  p.play();  // already playing: carries on
  EXPECT_EQ(p.time(), 0.25f);
}

}  // namespace
}  // namespace plat
