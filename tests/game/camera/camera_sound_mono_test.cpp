// The camera's audio listener follows the player's sound setting.

#include "game/camera/camera_sound_mono.hpp"

#include <gtest/gtest.h>

#include "platform/testkit/scene_builder.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/game_test.hpp"

namespace TheGame::Scripts::test {
namespace {

class CameraSoundMonoTest : public GameTest {};

TEST_F(CameraSoundMonoTest, TheListenerIsOnExactlyWhileSoundIsOn) {
  // The listener starts switched off, so the first check can pass only if something turned it on
  // during the frame.
  plat::GameObject& camera =
      plat::testkit::SceneBuilder("Camera")
          .add<plat::AudioListener>([](plat::AudioListener& l) { l.setEnabled(false); })
          .add<CameraSoundMono>()
          .build();
  auto& listener = *camera.getComponent<plat::AudioListener>();
  frames(1);
  EXPECT_TRUE(listener.enabled()) << "sound is on by default";
  // Each change of the setting is followed by one frame before the check, so the listener has to
  // follow within that frame.
  PlayerData::SetSoundOn(false);
  frames(1);
  EXPECT_FALSE(listener.enabled());
  // Turning sound off shows in the listener's enabled flag alone; the component's soundMute stays
  // false.
  EXPECT_FALSE(camera.getComponent<CameraSoundMono>()->soundMute);
  PlayerData::SetSoundOn(true);
  frames(1);
  EXPECT_TRUE(listener.enabled());
}

TEST_F(CameraSoundMonoTest, ACameraWithoutAListenerIsReported) {
  plat::testkit::SceneBuilder("Camera").add<CameraSoundMono>().build();
  EXPECT_TRUE(log().contains("CameraSoundMono on Camera: no AudioListener to switch"));
  // The setting changes and two more frames run, yet the error count must still be one, so the
  // missing listener is reported once and not again per frame or per change.
  PlayerData::SetSoundOn(false);
  frames(2);
  EXPECT_EQ(Errors(), 1);
}

}  // namespace
}  // namespace TheGame::Scripts::test
