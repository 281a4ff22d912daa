/*
 * Copies the platform's current display, time and input values into one struct, so the GUI frame
 * works from a single snapshot.
 */
#include "platform/gui/gui_frame_input.hpp"

#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"

namespace plat {

GuiFrameInput GuiFrameInput::fromPlatform() {
  GuiFrameInput input;
  const auto height = static_cast<float>(Screen::height());
  input.displaySize = {static_cast<float>(Screen::width()), height};
  input.deltaTime = Time::unscaledDeltaTime();
  const Vector3 mouse = Input::mousePosition();
  // Flips the y axis: at a height of 600, a mouse y of 590 becomes 10.
  input.pointer = {mouse.x, height - mouse.y};
  input.primaryButton = Input::getMouseButton(0) || Input::getMouseButtonDown(0);
  // None and Count are markers rather than keys, so the scan runs strictly between them.
  for (int k = static_cast<int>(KeyCode::None) + 1; k < static_cast<int>(KeyCode::Count); ++k) {
    const auto key = static_cast<KeyCode>(k);
    if (Input::getKey(key) || Input::getKeyDown(key)) input.keys.push_back(key);
  }
  input.text = Input::inputString();
  return input;
}

}  // namespace plat
