#pragma once
// Holds a windowed loop to Application::targetFrameRate (read every frame, as
// the game may change it): each frame ends at the earliest one period after the
// previous one. A loop that falls more than a period behind starts afresh from
// now instead of rushing to catch up. Without a target (-1 or 0) it never
// waits; the display's vertical sync paces the loop then.

#include <chrono>

namespace plat {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// How long to wait at `now` before the frame may end.
  Clock::duration delay(Clock::time_point now, int targetFrameRate);
  /// Waits out delay(now, Application::targetFrameRate()).
  void wait();

 private:
  Clock::time_point deadline_{};
  bool started_ = false;
};

}  // namespace plat
