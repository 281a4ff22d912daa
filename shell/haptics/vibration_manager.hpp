#pragma once
// The haptics service: one operation per game event, each playing its haptic
// when the device supports haptics (never on Android) and the player's
// vibration setting is on. A self-creating singleton on a new object, kept
// across scene loads; the setting is read at every call.

#include "foundation/singletons/yondra_singleton.hpp"
#include "platform/sdk/haptics.hpp"

namespace TheGame::Scripts::Services {

class VibrationManager final : public NuvakLib::Core::YondraSingleton<VibrationManager> {
 public:
  static NuvakLib::Core::YondraSingletonAttribute SingletonAttribute() {
    return {Type::CreateOnNewGameObject, false, "VibrationManager"};
  }

  VibrationManager() = default;
  VibrationManager(const VibrationManager& other)
      : YondraSingleton(other), hapticSupport(other.hapticSupport) {}

  bool hapticSupport = false;

  bool PlayHaptic() const;

  void PlayGemPicked() const { Play(plat::HapticType::LightImpact); }
  void PlayGemReceived() const { Play(plat::HapticType::MediumImpact); }
  void PlayCut() const { Play(plat::HapticType::HeavyImpact); }
  void PlayFlagPicked() const { Play(plat::HapticType::LightImpact); }
  void PlayFlagReceived() const { Play(plat::HapticType::MediumImpact); }
  void PlayPaint() const { Play(plat::HapticType::LightImpact); }
  void PlayStamp() const { Play(plat::HapticType::HeavyImpact); }

 protected:
  void OnAwake() override;

 private:
  void Play(plat::HapticType type) const;
};

}  // namespace TheGame::Scripts::Services
