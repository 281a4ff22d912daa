#pragma once
// The paused level's watcher for the console's secret taps (the level's
// system table registers it for the Paused state): six taps in the upper half
// of the screen, each on the side the build's sequence names, open the
// console. While the console it opened exists the sequence stays at its
// start; once it is closed the sequence can be entered again.

#include <cstdint>

#include "ecs/system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "shell/devwindow/detail/tap_sequence.hpp"

namespace TheGame::Scripts::DevWindow {

class DevWindowSystem final : public Nuvak::Ecs::System {
 public:
  static constexpr std::int32_t left = 0;
  static constexpr std::int32_t right = 1;

  DevWindowSystem();

  detail::TapSequence sequence;
  std::int32_t stepIdx = 0;
  plat::Ref<plat::GameObject> devWindow;

  void Update() override;
};

}  // namespace TheGame::Scripts::DevWindow
