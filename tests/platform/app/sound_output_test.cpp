#include "platform/app/sound_output.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat {
namespace {

// Runs on SDL's "dummy" audio driver (set by the test's environment): the
// mixer plays in time without a sound card.
class SoundOutputTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AssetFolder::setPath(NUV_ASSETS);
    output = SoundOutput::open();
    ASSERT_NE(output, nullptr);
    listener = &GameObject::create("Ears").addComponent<AudioListener>();
  }
  void TearDown() override {
    output.reset();
    AssetFolder::resetForTests();
    EngineTest::TearDown();
  }

  AudioSource& source(const char* clip, float length, float volume = 1.0f) {
    auto& s = GameObject::create("Speaker").addComponent<AudioSource>();
    s.setPlayOnAwake(false);
    s.setClip(std::make_shared<AudioClip>(clip, length));
    s.setVolume(volume);
    return s;
  }

  /// A frame of the game, then the output follows it.
  void frameAndSync() {
    frames(1);
    output->sync();
  }

  std::unique_ptr<SoundOutput> output;
  AudioListener* listener = nullptr;
};

TEST_F(SoundOutputTest, APlayingSourceSoundsAtItsVolumeUntilItStops) {
  AudioSource& crash = source("crash", 0.7f, 0.5f);
  output->sync();
  EXPECT_EQ(output->channelOf(crash), -1);
  crash.play();
  frameAndSync();
  const int channel = output->channelOf(crash);
  ASSERT_GE(channel, 0);
  EXPECT_EQ(Mix_Playing(channel), 1);
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  crash.setVolume(0.25f);  // the game ramps volumes
  frameAndSync();
  EXPECT_EQ(Mix_Volume(channel, -1), 32);
  listener->setEnabled(false);  // the game's mute
  frameAndSync();
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  crash.stop();
  frameAndSync();
  EXPECT_EQ(output->channelOf(crash), -1);
  EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(SoundOutputTest, ARestartAChangedClipOrADestroyedSourceEndsTheOldSound) {
  AudioSource& a = source("crash", 0.7f);
  AudioSource& b = source("rope_pull", 0.6f);
  a.play();
  b.play();
  frameAndSync();
  const int first = output->channelOf(a);
  ASSERT_GE(first, 0);
  ASSERT_GE(output->channelOf(b), 0);
  EXPECT_NE(output->channelOf(b), first);

  a.play();  // from the start again
  frameAndSync();
  EXPECT_GE(output->channelOf(a), 0);
  EXPECT_EQ(Mix_Playing(-1), 2);  // the first sound of `a` is gone, not doubled

  destroy(b.gameObject());
  frameAndSync();
  EXPECT_EQ(Mix_Playing(-1), 1);
  a.setClip(std::make_shared<AudioClip>("crumble", 0.5f));  // a new clip stops the source
  a.play();
  frameAndSync();
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_GE(output->channelOf(a), 0);
}

TEST_F(SoundOutputTest, AClipWithoutASoundFileStaysSilentWithOneWarning) {
  AudioSource& odd = source("no_such_sound", 1.0f);
  AudioSource& escaping = source("../CMakeLists", 1.0f);
  odd.play();
  escaping.play();
  frameAndSync();
  odd.play();
  frameAndSync();
  EXPECT_EQ(output->channelOf(odd), -1);
  EXPECT_EQ(output->channelOf(escaping), -1);
  EXPECT_EQ(log().count("\"no_such_sound\""), 1);
  EXPECT_EQ(log().count("\"../CMakeLists\""), 1);
  EXPECT_TRUE(odd.isPlaying());  // the logical playback goes on
}

}  // namespace
}  // namespace plat
