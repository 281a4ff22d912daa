/*
 * Recognises a secret tap pattern in two parts: one turns a press into a side, the other advances
 * the caller's step index.
 */
#include "shell/devwindow/detail/tap_sequence.hpp"

#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"
#include "platform/render/camera.hpp"

namespace TheGame::Scripts::DevWindow::detail {

std::optional<std::int32_t> UpperHalfTap() {
  if (!plat::Input::getMouseButtonDown(0)) return std::nullopt;
  const plat::Vector3 pointer = plat::Input::mousePosition();
  const plat::Camera* camera = plat::Camera::main();
  const plat::Vector3 viewport =
      camera != nullptr ? camera->screenToViewportPoint(pointer)
                        : plat::Vector3{pointer.x / static_cast<float>(plat::Screen::width()),
                                        pointer.y / static_cast<float>(plat::Screen::height()), 0.0f};
  // The exact middle does not count, nor does NaN. On a 1080 x 1920 screen without a camera, (300,
  // 1500) gives about (0.28, 0.78), which is side 0.
  if (!(viewport.y > 0.5f)) return std::nullopt;
  return viewport.x < 0.5f ? 0 : 1;
}

bool StepSequence(const TapSequence& sequence, std::int32_t& stepIdx, std::int32_t side) {
  if (stepIdx < 0 || stepIdx >= static_cast<std::int32_t>(sequence.size()) ||
      side != sequence[static_cast<std::size_t>(stepIdx)]) {
    // A wrong tap is used up by the reset and not tried as a first step. An index left at the end
    // by a completed sequence also lands here on the next call.
    stepIdx = 0;
    return false;
  }
  ++stepIdx;
  return stepIdx == static_cast<std::int32_t>(sequence.size());
}

}  // namespace TheGame::Scripts::DevWindow::detail
