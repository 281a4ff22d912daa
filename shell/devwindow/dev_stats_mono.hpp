#pragma once
// The stats overlay of unlocked devices: the level number and the frame rate,
// this frame's and the mean over the last 60 frames, in black in the top-left
// corner. On a locked device it removes its object when it wakes.

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/script.hpp"
#include "platform/gui/gui_style.hpp"

namespace TheGame::Scripts::DevWindow {

class DevStatsMono final : public plat::Script {
 public:
  static constexpr std::size_t SampleCount = 60;

  DevStatsMono() = default;
  DevStatsMono(const DevStatsMono&) = default;

  plat::GuiStyle textStyle;
  float deltaTime = 0.0f;
  std::array<float, SampleCount> samples{};
  std::int32_t sampleIdx = 0;

  /// "lvl: {0}" with the level being played.
  std::string LevelText() const;
  /// The frame rates' integer parts ("FPS: {0}, FPS MEAN(60 samples): {1} "),
  /// 0 for a frame time of 0.
  std::string FpsText() const;

 protected:
  void awake() override;
  void update() override;
  void onGui() override;
};

}  // namespace TheGame::Scripts::DevWindow
