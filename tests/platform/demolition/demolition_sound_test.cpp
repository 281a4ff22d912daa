/*
 * Checks the sounds a building makes as its fragments activate. An activation creates a temporary
 * audio source and adds it to a static list that the game may change or clear; the source's life
 * doesn't depend on that list. The settings decide whether activations of the same step share one
 * sound and which clip comes next.
 */
#include "platform/demolition/demolition_sound.hpp"

#include <gtest/gtest.h>

#include "demolition_test.hpp"

namespace plat::test {
namespace {

using DemolitionSoundTest = DemolitionTest;

TEST_F(DemolitionSoundTest, EachActivationStepPlaysOneTemporarySource) {
  GameObject& building = play(prepareBuilding(row(2, 4)));
  frames(1);
  auto& c = *building.getComponent<DemolitionConnectivity>();
  auto& sound = *building.getComponent<DemolitionSound>();
  sound.baseVolume = 0.6f;
  // Two activations in one step: with "once" a single sound.
  c.rigidList[0]->activate();
  c.rigidList[1]->activate();
  auto& sources = DemolitionSound::playingSources();
  ASSERT_EQ(sources.size(), 1u);
  AudioSource& source = *sources[0];
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.volume(), 0.6f);
  EXPECT_EQ(source.clip()->length(), 0.5f);
  // The single sound sits at the fragment that activated first.
  EXPECT_NEAR(source.transform().position().x, c.rigidList[0]->transform().position().x, 1e-5f);

  // The game may ramp and clear the list; the source plays on and is destroyed at its end.
  source.setVolume(0.2f);
  sources.clear();
  frames(5);
  EXPECT_TRUE(source.isPlaying());
  const Ref<AudioSource> handle(&source);
  // With the five frames before, this makes 45 frames or 0.75 seconds, longer than the 0.5 second
  // clip. The handle turns empty when the source is destroyed.
  frames(40);
  EXPECT_FALSE(handle);
}

TEST_F(DemolitionSoundTest, ClipsPlayInTurnAndADisabledSoundIsSilent) {
  GameObject& templ = prepareBuilding(row(1, 4));
  auto& sound = *templ.getComponent<DemolitionSound>();
  sound.demolition.once = false;
  sound.demolition.clips = {std::make_shared<AudioClip>("A", 1.0f), std::make_shared<AudioClip>("B", 2.0f)};
  GameObject& building = play(templ);
  frames(1);
  auto& c = *building.getComponent<DemolitionConnectivity>();
  for (int i = 0; i < 3; ++i) c.rigidList[i]->activate();
  auto& sources = DemolitionSound::playingSources();
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_EQ(sources[0]->clip()->name(), "A");
  EXPECT_EQ(sources[1]->clip()->name(), "B");
  // With two clips the third activation starts over at the first one.
  EXPECT_EQ(sources[2]->clip()->name(), "A");

  building.getComponent<DemolitionSound>()->demolition.enable = false;
  c.rigidList[3]->activate();
  // Switching the sound off on the played copy takes effect at once: the fourth activation adds no
  // source.
  EXPECT_EQ(sources.size(), 3u);
}

}  // namespace
}  // namespace plat::test
