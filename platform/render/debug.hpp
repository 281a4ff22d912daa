#pragma once
// Debug lines: drawn by anyone, kept for their duration, read by the renderer and
// by tests. From the first line on, the frame loop's end-of-frame phase ages them
// by the unscaled frame time (expireLines).

#include <vector>

#include "platform/math/color.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

struct DebugLine {
  Vector3 start;
  Vector3 end;
  Color color;
  /// Seconds left to show; a line drawn with duration 0 shows for one frame.
  float remaining = 0.0f;
};

struct Debug {
  Debug() = delete;

  static void drawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0.0f);
  /// A line from start to start + direction.
  static void drawRay(Vector3 start, Vector3 direction, Color color = Color::white(), float duration = 0.0f);

  /// The lines to show this frame, in drawing order.
  static const std::vector<DebugLine>& lines() { return lines_; }
  /// Ages every line by the frame time and drops those whose time is up.
  static void expireLines(float deltaTime);
  static void clearLines() { lines_.clear(); }

 private:
  static inline std::vector<DebugLine> lines_;
};

}  // namespace plat
