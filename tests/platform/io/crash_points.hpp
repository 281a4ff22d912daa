#pragma once
// Simulated crashes in atomic writes, through the file layer's crash hook: while
// a CrashPoints lives, every point an atomic write passes is recorded, and the
// one chosen with crashAt throws SimulatedCrash, abandoning the write there.
// interruptSaves drives a store through many saves cut short at random points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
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

/// A store under test, seen through what interruptSaves needs of it.
struct SavingStore {
  std::function<void(int step)> change;  // a save's worth of changes, told apart by the step
  std::function<std::string()> content;  // everything the store holds, as text
  std::function<void()> save;            // writes the store
  std::function<void()> restart;         // a new run of the program: the store is read again
};

/// Saves the store until `interruptions` saves were cut short, each at a random
/// point of its write (one save in four is let through). After each
/// interruption the program restarts, and the store must hold what the last
/// completed save wrote, or what the interrupted one wrote once it got through
/// its rename; now and then a restart checks a completed save as well. Returns
/// how often each point was interrupted; stops at the first failure.
inline std::map<Files::WritePoint, int> interruptSaves(CrashPoints& crashes, const SavingStore& store,
                                                       int interruptions, std::mt19937& rng) {
  std::map<Files::WritePoint, int> interruptedAt;
  std::string completed = store.content();
  std::size_t pointsOfLastWrite = 4;
  for (int step = 1, interrupted = 0; interrupted < interruptions; ++step) {
    store.change(step);
    const std::string attempted = store.content();
    crashes.clear();
    // A point past the write's last lets the save through too.
    if (rng() % 4 != 0) crashes.crashAt(rng() % (pointsOfLastWrite + 1));
    try {
      store.save();
    } catch (const SimulatedCrash&) {
      const Files::WritePoint point = crashes.passed().back();
      ++interruptedAt[point];
      ++interrupted;
      store.restart();
      const std::string loaded = store.content();
      const std::string& expected = point == Files::WritePoint::AfterRename ? attempted : completed;
      if (loaded != expected) {
        const auto differ = std::mismatch(loaded.begin(), loaded.end(), expected.begin(), expected.end());
        ADD_FAILURE() << "step " << step << ", interrupted at point " << crashes.passed().size() - 1
                      << " (kind " << static_cast<int>(point) << "): the store holds "
                      << (loaded == completed ? "the last completed save" : "what no save wrote")
                      << "; it differs from the expected at character " << differ.first - loaded.begin();
        return interruptedAt;
      }
      completed = loaded;
      continue;
    }
    completed = attempted;
    pointsOfLastWrite = crashes.passed().size();
    if (rng() % 5 == 0) {
      store.restart();
      if (store.content() != completed) {
        ADD_FAILURE() << "step " << step << ": a completed save is not what the store holds";
        return interruptedAt;
      }
    }
  }
  return interruptedAt;
}

}  // namespace plat::testing
