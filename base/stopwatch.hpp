/*
 * Measures time by keeping the sum of finished intervals apart from the start of the current one.
 * Reading the elapsed time therefore never stops or changes the watch.
 */
#pragma once
// A monotonic stopwatch: elapsed time accumulates over start/stop intervals.

#include <chrono>
#include <cstdint>

namespace base {

class Stopwatch {
 public:
  using Clock = std::chrono::steady_clock;

  /// Ticks are 100 ns, as the frameworks' timing code expects.
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;

  static Stopwatch startNew() {
    Stopwatch s;
    s.start();
    return s;
  }

  // Starting a running watch does nothing, so the current interval keeps its beginning.
  void start() {
    if (!running_) {
      started_ = Clock::now();
      running_ = true;
    }
  }
  void stop() {
    if (running_) {
      accumulated_ += Clock::now() - started_;
      running_ = false;
    }
  }
  // Drops the current interval as well and leaves the watch stopped; restart() is the call that
  // goes on measuring.
  void reset() {
    accumulated_ = Clock::duration::zero();
    running_ = false;
  }
  void restart() {
    reset();
    start();
  }
  bool isRunning() const { return running_; }

  Clock::duration elapsed() const {
    return running_ ? accumulated_ + (Clock::now() - started_) : accumulated_;
  }
  // Whole ticks only, the rest is cut off: 250 ns gives 2.
  std::int64_t elapsedTicks() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed()).count() / 100;
  }
  std::int64_t elapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed()).count();
  }
  double elapsedSeconds() const { return std::chrono::duration<double>(elapsed()).count(); }

 private:
  Clock::time_point started_{};
  Clock::duration accumulated_{Clock::duration::zero()};
  bool running_ = false;
};

}  // namespace base
