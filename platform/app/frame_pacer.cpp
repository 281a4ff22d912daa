/*
 * Turns the target frame rate into a sleep at the end of a frame, by moving a deadline on one
 * period at a time.
 */
#include "platform/app/frame_pacer.hpp"

#include <thread>

#include "platform/core/application.hpp"

namespace plat {

FramePacer::Clock::duration FramePacer::delay(Clock::time_point now, int targetFrameRate) {
  if (targetFrameRate <= 0) {
    started_ = false;
    return Clock::duration::zero();
  }
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
  // At 50 frames a second with the deadline at 20 ms, a call at 15 waits 5, and one at 41 restarts
  // with the deadline at 61.
  if (!started_ || now > deadline_ + period) {
    started_ = true;
    deadline_ = now + period;
    return Clock::duration::zero();
  }
  const Clock::time_point end = std::max(now, deadline_);
  deadline_ += period;
  return end - now;
}

void FramePacer::wait() {
  const Clock::duration d = delay(Clock::now(), Application::targetFrameRate());
  if (d > Clock::duration::zero()) std::this_thread::sleep_for(d);
}

}  // namespace plat
