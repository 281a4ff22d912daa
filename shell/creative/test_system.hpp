#pragma once
// The test overlay of a level in play (state Game), for devices in test mode
// (the device preference "test_mode" is 1): the seconds since the last
// advertisement closed, the reading at which the one before closed, and the
// frame rate's mean, lowest and highest over the last 32 frames.

#include <array>
#include <cstdint>
#include <string>

#include "ecs/system.hpp"
#include "platform/core/ref.hpp"
#include "shell/creative/immediate_gui_helper.hpp"

namespace TheGame::Scripts::CreativeMode {

class TestSystem final : public Nuvak::Ecs::System {
 public:
  static constexpr const char* TestModeKey = "test_mode";
  static constexpr std::size_t SampleCount = 32;

  /// Folds the overlay away; true at start, false once a test starts, set by the creative panel.
  static inline bool hide = true;

  bool testModeStarted = false;
  std::array<float, SampleCount> samples{};
  float meanDeltaTime = 0.0f;
  float minDeltaTime = 0.0f;
  float maxDeltaTime = 0.0f;
  std::int32_t fpsCounter = 0;
  double interTimerBefore = 0.0;
  double lastInterShowTime = 0.0;

  TestSystem() = default;
  ~TestSystem() override;

  /// True exactly when the stored value is 1.
  static bool TestMode();
  /// Stores the value without saving the preferences.
  static void SetTestMode(bool on);

  void Awake() override;
  void Update() override;
  /// Shows the overlay (one per level).
  void StartTest();

  /// The overlay's text at a draw; a drop of the advertisement stopwatch since
  /// the previous draw records the reading before it as the last show time.
  std::string OverlayText();

  static void ResetForTests() { hide = true; }

 private:
  bool OnGui(int width, int height);

  plat::Ref<ImmediateGuiHelper> host;
};

}  // namespace TheGame::Scripts::CreativeMode
