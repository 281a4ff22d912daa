/*
 * Answers queries from the last sample, so events still in the queue stay invisible until the next
 * one. Reading the state also installs the sampling hook, so no separate setup call is needed
 * before the first query.
 */
#include "platform/input/input.hpp"

#include "platform/core/player.hpp"
#include "platform/input/detail/input_state.hpp"
#include "platform/input/input_driver.hpp"

namespace plat {

namespace {

using detail::InputState;

InputState& state() {
  Input::install();
  return InputState::get();
}

// Null for an index out of range, which the getters turn into false.
const InputState::Edge* button(int index) {
  if (index < 0 || index >= Input::buttonCount) return nullptr;
  return &state().buttons[static_cast<std::size_t>(index)];
}

const InputState::Edge* key(KeyCode code) {
  auto index = static_cast<std::size_t>(code);
  // The array has Count entries, so Count itself is refused here along with None.
  if (code == KeyCode::None || index >= state().keys.size()) return nullptr;
  return &state().keys[index];
}

}  // namespace

void Input::install() {
  InputState& s = InputState::get();
  if (s.installed) return;
  // The flag lives in the shared state, so calls from Input and InputDriver together add a single
  // hook.
  s.installed = true;
  // First of the input phase: UI dispatch registered later sees this frame's sample.
  Player::addHook(PlayerPhase::Input, &InputDriver::sample, -1000);
}

bool Input::getMouseButton(int index) {
  const auto* b = button(index);
  return b != nullptr && b->held;
}
bool Input::getMouseButtonDown(int index) {
  const auto* b = button(index);
  return b != nullptr && b->down;
}
bool Input::getMouseButtonUp(int index) {
  const auto* b = button(index);
  return b != nullptr && b->up;
}

Vector3 Input::mousePosition() { return Vector3(state().pointer); }

int Input::touchCount() { return state().touching ? 1 : 0; }

bool Input::getKey(KeyCode code) {
  const auto* k = key(code);
  return k != nullptr && k->held;
}
bool Input::getKeyDown(KeyCode code) {
  const auto* k = key(code);
  return k != nullptr && k->down;
}
bool Input::getKeyUp(KeyCode code) {
  const auto* k = key(code);
  return k != nullptr && k->up;
}

// The reference stays valid, but the next sample replaces the text; copy it to keep it longer.
const std::string& Input::inputString() { return state().text; }

// Drops queued events as well as sampled values. installed is carried over because the hook is
// still in the Player, and a second one would sample twice a frame, wiping the first sample's
// edges.
void Input::resetForTests() {
  InputState& s = InputState::get();
  bool installed = s.installed;
  s = InputState{};
  s.installed = installed;
}

}  // namespace plat
