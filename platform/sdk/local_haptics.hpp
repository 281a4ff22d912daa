#pragma once
// The local stand-in of the haptics package: this desktop has no actuator, so a
// pulse does nothing but is kept for tests and journaled as "haptics". Haptics
// count as unsupported unless a test or a start-up option says otherwise.

#include <vector>

#include "platform/core/application.hpp"
#include "platform/sdk/haptics.hpp"

namespace plat {

class LocalHaptics final : public Haptics {
 public:
  bool supported = false;
  bool onAndroid = Application::platform() == RuntimePlatform::Android;

  bool isSupported() const override { return supported; }
  bool runningOnAndroid() const override { return onAndroid; }
  void play(HapticType type) override;

  const std::vector<HapticType>& played() const { return played_; }

 private:
  std::vector<HapticType> played_;
};

}  // namespace plat
