#pragma once
// A scene's watcher for the console's secret taps: six taps in the upper half
// of the screen, each on the side the build's sequence names, open the
// console, once in the listener's lifetime. A tap on the wrong side starts the
// sequence again.

#include <cstdint>

#include "base/enumerator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "shell/devwindow/detail/tap_sequence.hpp"

namespace TheGame::Scripts::DevWindow {

class DevWindowListener final : public plat::Script {
 public:
  static constexpr std::int32_t left = 0;
  static constexpr std::int32_t right = 1;

  DevWindowListener();
  DevWindowListener(const DevWindowListener& other) : plat::Script(other), sequence(other.sequence) {}

  detail::TapSequence sequence;
  /// The console's object once this listener opened it.
  plat::Ref<plat::GameObject> devWindow;

 protected:
  void awake() override;

 private:
  /// Checks once a frame; ends when the sequence is complete.
  base::Enumerator Watch();
};

}  // namespace TheGame::Scripts::DevWindow
