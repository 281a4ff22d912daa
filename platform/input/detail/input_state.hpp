/*
 * Holds the process's input in two halves: a queue of events waiting to be applied, and the
 * sampled values that result when InputDriver::sample replays it.
 */
#pragma once
// The queued events and the sampled state shared by Input and InputDriver.

#include <array>
#include <string>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/math/vector2.hpp"

namespace plat::detail {

struct InputEvent {
  enum class Kind { Press, Release, Move, KeyPress, KeyRelease, Text } kind;
  // A button index or a KeyCode value, depending on kind; unused for Move and Text.
  int code = 0;
  Vector2 position;
  std::string text;
};

struct InputState {
  // held lasts from sample to sample, while down and up are cleared at the start of each.
  struct Edge {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  std::array<Edge, Input::buttonCount> buttons{};
  std::array<Edge, static_cast<std::size_t>(KeyCode::Count)> keys{};
  Vector2 pointer;
  bool touching = false;
  std::string text;

  // Between samples.
  std::vector<InputEvent> queue;
  bool touchQueued = false;
  bool installed = false;

  static InputState& get() {
    static InputState state;
    return state;
  }
};

}  // namespace plat::detail
