/*
 * Turns scripted calls into queued events and replays them once per frame. Nothing changes for
 * readers of Input until sample() runs; it clears the previous frame's edges and text, applies the
 * events in call order and empties the queue. Button and key numbers are checked on queueing,
 * because sample() uses them as array indices without another test.
 */
#include "platform/input/input_driver.hpp"

#include <string>

#include "base/log.hpp"
#include "platform/input/detail/input_state.hpp"

namespace plat {

namespace {

using detail::InputEvent;
using detail::InputState;

void queue(InputEvent event) {
  Input::install();
  InputState::get().queue.push_back(std::move(event));
}

bool validButton(int button) {
  if (button >= 0 && button < Input::buttonCount) return true;
  base::Log::error("InputDriver: there is no button " + std::to_string(button));
  return false;
}

bool validKey(KeyCode key) {
  // Count would index one past the end of the key array, and None stands for no key.
  if (key != KeyCode::None && key != KeyCode::Count) return true;
  base::Log::error("InputDriver: not a key");
  return false;
}

// Only a change sets an edge, so repeated presses of a held key give a single down. A press and
// release in one sample leave down and up both true and held false.
void apply(InputState::Edge& edge, bool pressed) {
  if (pressed && !edge.held) edge.down = true;
  if (!pressed && edge.held) edge.up = true;
  edge.held = pressed;
}

}  // namespace

void InputDriver::press(int button) {
  if (validButton(button)) queue({InputEvent::Kind::Press, button, {}, {}});
}

void InputDriver::release(int button) {
  if (validButton(button)) queue({InputEvent::Kind::Release, button, {}, {}});
}

void InputDriver::moveTo(Vector2 position) { queue({InputEvent::Kind::Move, 0, position, {}}); }

void InputDriver::tap(Vector2 position) {
  // The move is queued first, so the pointer is already in place when the press is applied.
  moveTo(position);
  press(0);
  release(0);
}

void InputDriver::touchBegin(Vector2 position) {
  moveTo(position);
  press(0);
}

void InputDriver::touchMove(Vector2 position) { moveTo(position); }

// Queues no move, so the pointer stays at the last touch position.
void InputDriver::touchEnd() { release(0); }

void InputDriver::pressKey(KeyCode key) {
  if (validKey(key)) queue({InputEvent::Kind::KeyPress, static_cast<int>(key), {}, {}});
}

void InputDriver::releaseKey(KeyCode key) {
  if (validKey(key)) queue({InputEvent::Kind::KeyRelease, static_cast<int>(key), {}, {}});
}

void InputDriver::typeText(const std::string& text) { queue({InputEvent::Kind::Text, 0, {}, text}); }

void InputDriver::sample() {
  InputState& s = InputState::get();
  // Only the edges are cleared; held carries over, so a button stays down over frames without
  // events.
  for (auto& edge : s.buttons) edge.down = edge.up = false;
  for (auto& edge : s.keys) edge.down = edge.up = false;
  s.text.clear();
  for (const InputEvent& e : s.queue) {
    switch (e.kind) {
      case InputEvent::Kind::Press:
        apply(s.buttons[static_cast<std::size_t>(e.code)], true);
        break;
      case InputEvent::Kind::Release:
        apply(s.buttons[static_cast<std::size_t>(e.code)], false);
        break;
      case InputEvent::Kind::Move:
        s.pointer = e.position;
        break;
      case InputEvent::Kind::KeyPress:
        apply(s.keys[static_cast<std::size_t>(e.code)], true);
        break;
      case InputEvent::Kind::KeyRelease:
        apply(s.keys[static_cast<std::size_t>(e.code)], false);
        break;
      case InputEvent::Kind::Text:
        // Several texts typed between two samples are joined in order.
        s.text += e.text;
        break;
    }
  }
  s.queue.clear();
  // Taken after all events, so a tap that begins and ends within one sample leaves no touch,
  // though button 0 still shows down and up.
  s.touching = s.buttons[0].held;
}

}  // namespace plat
