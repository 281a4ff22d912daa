/*
 * Steps a particle system through frames of a fixed length and compares its particle counts with
 * worked-out numbers, over playing, stopping, deactivating and cloning. flash() builds the object
 * with its settings in place before it wakes, and run() then advances engine time. Rate, lifetime
 * and frame length are matched so that the expected counts are whole numbers.
 */
#include "platform/fx/particle_system.hpp"

#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/time.hpp"
#include "platform/core/wake_batch.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat {
namespace {

constexpr float kFrame = 0.0625f;  // exact in binary

class ParticleSystemTest : public testkit::EngineTest {
 protected:
  // A muzzle flash: one particle per frame, each living a quarter second.
  static ParticleSystem& flash(bool playOnAwake) {
    GameObject& go = GameObject::create("Vfx");
    WakeBatch batch;  // settings before it wakes
    auto& ps = go.addComponent<ParticleSystem>();
    ps.main().playOnAwake = playOnAwake;
    ps.main().startLifetime = 0.25f;
    // 16 per second x 0.0625 s makes exactly one particle per frame, and 0.25 s is four frames of
    // life.
    ps.emission().rateOverTime = 16.0f;
    return ps;
  }
  static void run(int n) {
    for (int i = 0; i < n; ++i) frame(kFrame);
  }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeAndAdvancesWithTheFrames) {
  ParticleSystem& ps = flash(true);
  EXPECT_TRUE(ps.isPlaying());
  run(2);
  EXPECT_EQ(ps.particleCount(), 2);
  // Twelve frames in all emit twelve particles, but only the last four are still alive.
  run(10);
  EXPECT_EQ(ps.particleCount(), 4);  // rate x lifetime
}

TEST_F(ParticleSystemTest, ScaledTimeDrivesIt) {
  ParticleSystem& ps = flash(true);
  // The system is already playing here; it only gets no time to emit in.
  Time::setTimeScale(0.0f);
  run(5);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayStopAndEmitWhenNotPlayingOnAwake) {
  ParticleSystem& ps = flash(false);
  run(3);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);

  ps.emit(3);
  EXPECT_EQ(ps.particleCount(), 3);
  // Four frames bring the particles to exactly 0.25 s, and reaching the lifetime already counts as
  // dead.
  run(4);
  EXPECT_EQ(ps.particleCount(), 0);

  ps.play();
  run(2);
  ps.stop();
  // Stopping ends the emission only: the two live particles are under four frames old and stay.
  run(1);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 2);
}

TEST_F(ParticleSystemTest, EmissionSwitchAndStartColourAreSettings) {
  ParticleSystem& ps = flash(true);
  ps.emission().enabled = false;
  ps.main().startColor = Color::red();
  run(4);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.main().startColor, Color::red());
}

TEST_F(ParticleSystemTest, DeactivationClearsAndReactivationPlaysOnAwakeAgain) {
  ParticleSystem& ps = flash(true);
  run(2);
  ps.gameObject().setActive(false);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  run(2);
  ps.gameObject().setActive(true);
  EXPECT_TRUE(ps.isPlaying());
  run(1);
  EXPECT_EQ(ps.particleCount(), 1);
}

TEST_F(ParticleSystemTest, ACloneCopiesSettingsNotParticles) {
  ParticleSystem& ps = flash(false);
  ps.emit(3);
  GameObject& copy = instantiate(ps.gameObject());
  auto* cloned = copy.getComponent<ParticleSystem>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->particleCount(), 0);
  EXPECT_EQ(cloned->main().startLifetime, 0.25f);
  EXPECT_FALSE(cloned->main().playOnAwake);
}

}  // namespace
}  // namespace plat
