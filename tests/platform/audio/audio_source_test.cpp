/*
 * Checks the logical playback of AudioSource: when it starts, how its time advances, what stops
 * it, and which settings survive a clone. No sound output is opened; the tests step frames of a
 * fixed length and read isPlaying, time and the static list of playing sources. That list is
 * shared by the tests, so one that counts its entries first runs a frame to clear old ones. The
 * last test covers reading clips from JSON.
 */
#include "platform/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "base/log.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/time.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat {
namespace {

constexpr float kFrame = 0.0625f;  // exact in binary

class AudioSourceTest : public testkit::EngineTest {
 protected:
  // The clip is set after the component is added. The source is still stopped on return, although
  // playOnAwake is on by default.
  AudioSource& sourceWith(float clipLength) {
    GameObject& go = GameObject::create("Speaker");
    auto& source = go.addComponent<AudioSource>();
    source.setClip(std::make_shared<AudioClip>("shoot", clipLength));
    return source;
  }
  static void run(int n) {
    for (int i = 0; i < n; ++i) frame(kFrame);
  }
};

TEST_F(AudioSourceTest, ClipLengthIsKeptAndBadLengthsAreZero) {
  EXPECT_FLOAT_EQ(AudioClip("a", 1.25f).length(), 1.25f);
  // Negative and NaN lengths become 0. A NaN that was kept would make every comparison with the
  // play time false, so the end could not be detected.
  EXPECT_EQ(AudioClip(-1.0f).length(), 0.0f);
  EXPECT_EQ(AudioClip(std::numeric_limits<float>::quiet_NaN()).length(), 0.0f);
  EXPECT_EQ(AudioClip("b", 2.0f).name(), "b");
}

TEST_F(AudioSourceTest, PlaysForTheClipLengthThenStops) {
  AudioSource& source = sourceWith(0.5f);
  EXPECT_FALSE(source.isPlaying());
  source.play();
  EXPECT_TRUE(source.isPlaying());
  // Seven steps reach 0.4375, still short of 0.5; the eighth reaches the length exactly and ends
  // the playback.
  run(7);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.4375f);
  run(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlaybackStartsCountingInTheFrameAfterPlay) {
  // Two frames long: the first after play() brings the time to 0.0625 and the second to 0.125,
  // where it stops. The frame run before play() adds nothing.
  AudioSource& source = sourceWith(0.125f);
  run(1);
  source.play();  // between frames: the next frame is the first to count
  run(1);
  EXPECT_TRUE(source.isPlaying());
  run(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlaybackIgnoresTheTimeScale) {
  AudioSource& source = sourceWith(0.5f);
  // Scaled time stands still at 0, yet the clip ends after 8 * 0.0625 = 0.5 s, so playback must
  // count unscaled time.
  Time::setTimeScale(0.0f);
  source.play();
  run(8);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourceStartsOverAndPlayRestarts) {
  AudioSource& source = sourceWith(0.5f);
  source.setLoop(true);
  source.play();
  run(10);
  EXPECT_TRUE(source.isPlaying());
  // Ten steps make 0.625; less one clip length of 0.5, that leaves 0.125.
  EXPECT_EQ(source.time(), 0.125f);
  source.play();
  EXPECT_EQ(source.time(), 0.0f);
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  source.play();  // stop and play in one frame: advanced once per frame
  run(2);
  // Two steps make 0.125. A source listed twice after stop and play would advance twice per frame
  // and stand at 0.25.
  EXPECT_EQ(source.time(), 0.125f);
  // Each start counts, so a sound output can tell a restart from playing on.
  EXPECT_EQ(source.playCount(), 3);
}

TEST_F(AudioSourceTest, PlayingSourcesListsStartedSourcesUntilTheyStop) {
  AudioSource& shortOne = sourceWith(0.125f);
  AudioSource& longOne = sourceWith(1.0f);
  run(1);  // the sources of earlier tests leave the list
  longOne.play();
  shortOne.play();
  ASSERT_EQ(AudioSource::playingSources().size(), 2u);
  // The list follows the order of the play() calls, not of creation: longOne was made second but
  // started first.
  EXPECT_EQ(AudioSource::playingSources()[0].get(), &longOne);
  EXPECT_EQ(AudioSource::playingSources()[1].get(), &shortOne);
  // Three steps make 0.1875, past the 0.125 of the short clip but well within the long one.
  run(3);
  ASSERT_EQ(AudioSource::playingSources().size(), 1u);
  EXPECT_EQ(AudioSource::playingSources()[0].get(), &longOne);
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsAndPlayOnAwakeStartsOnEnable) {
  AudioSource& source = sourceWith(1.0f);
  source.play();
  source.setEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.setEnabled(true);  // playOnAwake is on by default
  EXPECT_TRUE(source.isPlaying());
  source.gameObject().setActive(false);
  EXPECT_FALSE(source.isPlaying());

  // Turned off while the object is inactive, so that activating it again does not start the sound
  // as enabling did above.
  source.setPlayOnAwake(false);
  source.gameObject().setActive(true);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipOrWhileDisabledIsLoggedAndDoesNothing) {
  GameObject& go = GameObject::create("Mute");
  auto& source = go.addComponent<AudioSource>();
  source.play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log().contains("AudioSource on \"Mute\": play() without a clip"));

  // With a clip set, the disabled state is the one reason left to refuse play().
  source.setClip(std::make_shared<AudioClip>(1.0f));
  source.setEnabled(false);
  source.play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log().contains("AudioSource on \"Mute\": cannot play while disabled or inactive"));
}

TEST_F(AudioSourceTest, VolumeAndSpatialBlendAreClamped) {
  AudioSource& source = sourceWith(1.0f);
  const struct {
    float set;
    float read;
  } cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  // Both settings keep to the range 0 to 1: -1 reads back as 0 and 3 as 1. NaN has no place in the
  // range and becomes 0.
  for (const auto& c : cases) {
    source.setVolume(c.set);
    source.setSpatialBlend(c.set);
    EXPECT_EQ(source.volume(), c.read);
    EXPECT_EQ(source.spatialBlend(), c.read);
  }
}

TEST_F(AudioSourceTest, ACloneKeepsTheSettingsNotThePlayback) {
  AudioSource& source = sourceWith(1.0f);
  source.setVolume(0.5f);
  // With playOnAwake left on, the clone could start by itself, and the last check could not tell
  // that from a copied playback.
  source.setPlayOnAwake(false);
  source.play();
  run(2);
  GameObject& copy = instantiate(source.gameObject());
  auto* cloned = copy.getComponent<AudioSource>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->clip(), source.clip());
  EXPECT_EQ(cloned->volume(), 0.5f);
  EXPECT_FALSE(cloned->isPlaying());
}

TEST_F(AudioSourceTest, ADestroyedSourceIsDroppedSafely) {
  AudioSource& source = sourceWith(1.0f);
  AudioSource& other = sourceWith(1.0f);
  source.play();
  other.play();
  // The object lives until the end of the next frame, so the source goes while it is still playing
  // and listed ahead of `other`.
  destroy(source.gameObject());
  run(3);
  EXPECT_TRUE(other.isPlaying());
  // 3 * 0.0625: `other` advanced once in each frame, with no step lost when the entry before it
  // went.
  EXPECT_EQ(other.time(), 0.1875f);
}

TEST_F(AudioSourceTest, AListenerIsASwitch) {
  GameObject& camera = GameObject::create("Main Camera");
  auto& listener = camera.addComponent<AudioListener>();
  EXPECT_TRUE(listener.enabled());
  listener.setEnabled(false);
  EXPECT_FALSE(listener.isActiveAndEnabled());
}

// The second argument becomes the name of a good clip; for a bad one it is quoted in the logged
// message, and the result is null.
TEST(AudioClip, FromJsonReadsTheLengthAndRejectsAnythingElse) {
  const auto clip = AudioClip::fromJson(parseJson(R"({"length": 1.5})").value, "Shot");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->length(), 1.5f);
  EXPECT_EQ(clip->name(), "Shot");
  EXPECT_EQ(AudioClip::fromJson(parseJson(R"({"length": 0})").value, "Silent")->length(), 0.0f);
  // The largest finite float is still accepted, while 1e39 below does not fit a float and is
  // refused.
  EXPECT_EQ(AudioClip::fromJson(parseJson(R"({"length": 3.4028235e38})").value, "Endless")->length(),
            std::numeric_limits<float>::max());
  // In order: no length, not an object, a negative length, text for a number, a number too large,
  // and an unknown key beside a good length.
  for (const char* bad : {"{}", "[]", R"({"length": -0.5})", R"({"length": "long"})", R"({"length": 1e39})",
                          R"({"length": 1, "loop": true})"}) {
    // A new capture for each input, so a message logged for an earlier one cannot satisfy the
    // check.
    base::LogCapture log;
    EXPECT_EQ(AudioClip::fromJson(parseJson(bad).value, "audio/X.clip.json"), nullptr) << bad;
    EXPECT_TRUE(log.contains("Audio clip \"audio/X.clip.json\": ")) << bad;
  }
}

}  // namespace
}  // namespace plat
