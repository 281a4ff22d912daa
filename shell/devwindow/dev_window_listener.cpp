/*
 * Watches for the tap sequence in a routine started at waking, taking at most one tap per frame.
 * Progress lives in the routine's own `stepIdx`, so it is not shared with other watchers.
 */
#include "shell/devwindow/dev_window_listener.hpp"

#include "shell/build_settings.hpp"
#include "shell/devwindow/dev_window.hpp"

namespace TheGame::Scripts::DevWindow {

DevWindowListener::DevWindowListener() : sequence(BuildSettings::DevWindowSequence()) {}

void DevWindowListener::awake() { startRoutine(Watch()); }

base::Enumerator DevWindowListener::Watch() {
  std::int32_t stepIdx = 0;
  for (;;) {
    if (!devWindow) {
      const std::optional<std::int32_t> side = detail::UpperHalfTap();
      if (side && detail::StepSequence(sequence, stepIdx, *side)) {
        // Without an instance the link stays empty, but the routine ends all the same.
        if (DevWindow* window = DevWindow::Instance()) devWindow = &window->gameObject();
        co_return;
      }
    }
    co_yield nullptr;
  }
}

}  // namespace TheGame::Scripts::DevWindow
