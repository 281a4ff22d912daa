#pragma once
// Simulated crashes in atomic writes, through the file layer's crash hook: while
// a CrashPoints lives, every point an atomic write passes is recorded, and the
// one chosen with crashAt throws SimulatedCrash, abandoning the write there.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/io/files.hpp"

namespace plat::testing {

struct SimulatedCrash {};

class CrashPoints {
 public:
  CrashPoints() {
    active_ = this;
    install();
  }
  ~CrashPoints() {
    Files::setCrashHook(nullptr);
    active_ = nullptr;
  }
  CrashPoints(const CrashPoints&) = delete;
  CrashPoints& operator=(const CrashPoints&) = delete;

  /// Puts the hook back after a reset of the process-wide state removed it.
  void install() { Files::setCrashHook(&hook); }

  /// The point `n` points from now (0: the next one) throws SimulatedCrash.
  void crashAt(std::size_t n) { crashAt_ = passed_.size() + n; }
  /// The next point of that kind throws SimulatedCrash.
  void crashAt(Files::WritePoint point) { crashKind_ = point; }
  /// No crash; the points are still recorded.
  void disarm() {
    crashAt_.reset();
    crashKind_.reset();
  }
  /// Every point passed, the crashing one included.
  const std::vector<Files::WritePoint>& passed() const { return passed_; }
  void clear() {
    passed_.clear();
    disarm();
  }

 private:
  static void hook(Files::WritePoint point) {
    CrashPoints& self = *active_;
    self.passed_.push_back(point);
    if ((self.crashAt_ && self.passed_.size() == *self.crashAt_ + 1) || self.crashKind_ == point) {
      self.disarm();
      throw SimulatedCrash{};
    }
  }

  static inline CrashPoints* active_ = nullptr;
  std::vector<Files::WritePoint> passed_;
  std::optional<std::size_t> crashAt_;
  std::optional<Files::WritePoint> crashKind_;
};

}  // namespace plat::testing
