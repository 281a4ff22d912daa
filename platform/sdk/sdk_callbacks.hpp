#pragma once
// The main-thread queue of the SDK stand-ins: what a vendor SDK would report
// later (a start, an ad that closed, a finished check) is posted here and runs
// at the start of a later frame, never inside the call that posted it. Delays
// are in unscaled time (virtual frames when headless), so runs repeat exactly.
// The queue hooks itself into the Player's frame start on first use.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/player.hpp"

namespace plat {

class SdkCallbacks {
 public:
  /// Runs the callback at the start of the first frame at which `delaySeconds`
  /// (negative or NaN: 0) of unscaled time have passed since now. Callbacks that
  /// fall due together run in the order they were posted.
  static void post(std::function<void()> callback, float delaySeconds = 0.0f);
  /// Callbacks waiting to run.
  static std::size_t pending() { return queue_.size(); }

  /// Runs the callbacks that are due; one posted meanwhile waits for the next
  /// frame. A callback that throws is logged and the others still run.
  static void runDue();

  /// Drops every waiting callback (the frame hook stays).
  static void resetForTests();

 private:
  struct Entry {
    double due;
    std::uint64_t order;
    std::function<void()> callback;
  };
  static inline std::vector<Entry> queue_;
  static inline std::uint64_t nextOrder_ = 0;
  static inline Player::HookId hook_;
};

}  // namespace plat
