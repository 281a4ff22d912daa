/*
 * Polls for the tap sequence at each update and opens the console on completion, keeping progress
 * in `stepIdx` between updates.
 */
#include "shell/devwindow/dev_window_system.hpp"

#include "shell/build_settings.hpp"
#include "shell/devwindow/dev_window.hpp"

namespace TheGame::Scripts::DevWindow {

DevWindowSystem::DevWindowSystem() : sequence(BuildSettings::DevWindowSequence()) {}

void DevWindowSystem::Update() {
  if (devWindow) {
    stepIdx = 0;
    return;
  }
  const std::optional<std::int32_t> side = detail::UpperHalfTap();
  if (!side || !detail::StepSequence(sequence, stepIdx, *side)) return;
  // Reset before opening, so the sequence starts over even when no window results.
  stepIdx = 0;
  if (DevWindow* window = DevWindow::Instance()) devWindow = &window->gameObject();
}

}  // namespace TheGame::Scripts::DevWindow
