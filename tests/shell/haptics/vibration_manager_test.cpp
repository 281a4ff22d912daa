/*
 * Checks which haptic each game event plays and when nothing may play. The manager is a single
 * instance created on first use and kept across scene loads. Each Play call goes through the
 * device's support, the platform and the player's vibration setting before it reaches the local
 * haptics, whose list of played types the tests read back.
 */
#include "shell/haptics/vibration_manager.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene_registry.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/testkit/engine_reset.hpp"
#include "shell/player/player_data.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using plat::HapticType;
using Services::VibrationManager;

class VibrationManagerTest : public ShellTest {
 protected:
  static plat::LocalHaptics& haptics() { return plat::Sdk::localHaptics(); }
};

TEST_F(VibrationManagerTest, EachEventPlaysItsHapticType) {
  haptics().supported = true;
  haptics().onAndroid = false;
  VibrationManager& manager = *VibrationManager::Instance();
  manager.PlayGemPicked();
  manager.PlayGemReceived();
  manager.PlayCut();
  manager.PlayFlagPicked();
  manager.PlayFlagReceived();
  manager.PlayPaint();
  manager.PlayStamp();
  // The full list is compared in call order, so a wrong type, a missing call and a doubled call
  // would all fail. Picking something up is light, receiving it is medium, and cutting and
  // stamping are heavy.
  EXPECT_EQ(haptics().played(), (std::vector<HapticType>{HapticType::LightImpact, HapticType::MediumImpact,
                                                         HapticType::HeavyImpact, HapticType::LightImpact,
                                                         HapticType::MediumImpact, HapticType::LightImpact,
                                                         HapticType::HeavyImpact}));
}

TEST_F(VibrationManagerTest, NothingPlaysWithoutSupportOnAndroidOrWithVibrationOff) {
  struct Case {
    const char* what;
    bool supported;
    bool onAndroid;
    bool vibrationOn;
    bool plays;
  };
  const Case cases[] = {
      {"supported, vibration on", true, false, true, true},
      {"vibration switched off", true, false, false, false},
      {"no haptics on the device", false, false, true, false},
      {"Android, whatever the device reports", true, true, true, false},
  };
  for (const Case& c : cases) {
    // Both resets come before the flags are set. They empty the list of played haptics, so each
    // case counts from 0, and they would undo flags set earlier.
    resetState();
    plat::testkit::resetEngine();
    haptics().supported = c.supported;
    haptics().onAndroid = c.onAndroid;
    PlayerData::SetVibrationOn(c.vibrationOn);
    VibrationManager::Instance()->PlayGemReceived();
    EXPECT_EQ(haptics().played().size(), c.plays ? 1u : 0u) << c.what;
  }
}

TEST_F(VibrationManagerTest, TheSettingIsReadAtEveryCall) {
  haptics().supported = true;
  // The same manager serves both calls. A setting stored when it was created would give 0 or 2
  // haptics; reading it per call gives exactly 1, from the second cut.
  VibrationManager& manager = *VibrationManager::Instance();
  PlayerData::SetVibrationOn(false);
  manager.PlayCut();
  PlayerData::SetVibrationOn(true);
  manager.PlayCut();
  EXPECT_EQ(haptics().played().size(), 1u);
}

TEST_F(VibrationManagerTest, OneKeptInstanceOnItsOwnObject) {
  writeAsset("scenes/Next.scene.json", "[]");
  VibrationManager* first = VibrationManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(VibrationManager::Instance(), first);
  EXPECT_EQ(first->gameObject().name(), "VibrationManager Singleton");
  // Loading a scene removes ordinary objects. The manager survives because its object sits in the
  // kept scene, so the pointer taken before the load can still be compared and used afterwards.
  ASSERT_TRUE(plat::SceneManager::loadScene("Next"));
  EXPECT_EQ(VibrationManager::Instance(), first) << "kept across scene loads";
  EXPECT_EQ(first->gameObject().scene(), plat::SceneRegistry::keptScene);
}

}  // namespace
}  // namespace TheGame::Scripts::test
