#pragma once
// The haptics package: whether the device supports haptics, whether it runs on
// Android, and a haptic pulse of a given type.

namespace plat {

enum class HapticType { LightImpact, MediumImpact, HeavyImpact };

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual bool isSupported() const = 0;
  virtual bool runningOnAndroid() const = 0;
  virtual void play(HapticType type) = 0;
};

}  // namespace plat
