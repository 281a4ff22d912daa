// Feedback on the percentage in the fixture level (kept in state Start, where
// nothing else moves the percentage): the volume ramps of the playing
// demolition sources and the one cut haptic per changed frame.

#include "game/destruction/destruction_feed_back_system.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/sdk/sdk.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/game/outcome_test.hpp"

namespace TheGame::Scripts::test {
namespace {

class DestructionFeedBackTest : public OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    plat::Sdk::localHaptics().supported = true;
    plat::Sdk::localHaptics().onAndroid = false;
    LoadOutcome();
    frames(1);
    C().soundVolumeMultiplier = 3.0f;
    C().baseVolume = 0.8f;
  }

  /// A playing demolition source at this volume.
  static plat::AudioSource& Source(float volume) {
    plat::GameObject& object = plat::testkit::SceneBuilder("Sound").add<plat::AudioSource>().build();
    auto& source = *object.getComponent<plat::AudioSource>();
    source.setVolume(volume);
    plat::DemolitionSound::playingSources().emplace_back(&source);
    return source;
  }
  /// Runs one frame of 0.1 s, after which the percentage has (or has not) changed by `change`.
  static void FrameWithChange(int change) {
    C().destructionPercentage = C().oldDestructionPercentage + change;
    frame(0.1f);
  }
  static std::size_t Pulses() { return plat::Sdk::localHaptics().played().size(); }
};

TEST_F(DestructionFeedBackTest, SourcesRiseTowardTheBaseVolumeWhileThePercentageChangesAndFadeOtherwise) {
  struct Case {
    float before;
    int change;
    float after;
  };
  // One frame of 0.1 s at 3 per second: a step of 0.3.
  const Case cases[] = {
      {0.2f, 5, 0.5f},  // rising
      {0.6f, 1, 0.9f},  // one step past the base volume, pulled back on the next rising frame
      {0.9f, 2, 0.8f},  // above the base volume: set to it
      {0.5f, 0, 0.2f},  // fading
      {0.1f, 0, 0.0f},  // a fade below 0 stops at silence
      {0.0f, 0, 0.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.before << " " << k.change);
    plat::AudioSource& source = Source(k.before);
    FrameWithChange(k.change);
    EXPECT_NEAR(source.volume(), k.after, 1e-6f);
    plat::DemolitionSound::playingSources().clear();
  }
}

TEST_F(DestructionFeedBackTest, EverySourceOfTheListRampsAndDestroyedOnesAreSkipped) {
  plat::AudioSource& a = Source(0.5f);
  plat::AudioSource& gone = Source(0.5f);
  plat::AudioSource& b = Source(0.25f);
  plat::destroyImmediate(&gone.gameObject());
  FrameWithChange(0);
  EXPECT_NEAR(a.volume(), 0.2f, 1e-6f);
  EXPECT_NEAR(b.volume(), 0.0f, 1e-6f);
}

TEST_F(DestructionFeedBackTest, ABuildingWithoutSoundsLeavesTheVolumesAlone) {
  Settings().building->getComponent<plat::DemolitionRigid>()->sound = nullptr;
  plat::AudioSource& source = Source(0.5f);
  FrameWithChange(3);
  FrameWithChange(0);
  EXPECT_EQ(source.volume(), 0.5f);
  EXPECT_EQ(Pulses(), 1u) << "the haptic does not need the sounds";
}

TEST_F(DestructionFeedBackTest, OneCutPulsePerFrameInWhichThePercentageChanged) {
  FrameWithChange(5);
  EXPECT_EQ(Pulses(), 1u) << "a jump of five points is one pulse";
  FrameWithChange(0);
  FrameWithChange(0);
  EXPECT_EQ(Pulses(), 1u);
  FrameWithChange(1);
  FrameWithChange(-2);
  ASSERT_EQ(Pulses(), 3u);
  EXPECT_EQ(plat::Sdk::localHaptics().played().back(), plat::HapticType::HeavyImpact);
  EXPECT_EQ(C().oldDestructionPercentage, C().destructionPercentage);
}

}  // namespace
}  // namespace TheGame::Scripts::test
