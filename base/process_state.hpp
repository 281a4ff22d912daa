#pragma once
// Process-wide state (statics that live for the whole run) returns to its start
// state through resets registered here. Each library has one place that
// registers its own resets, `registerProcessResets()` in its namespace, which
// first calls those of the libraries below it. Test fixtures call resetAll()
// between cases, so no state leaks from one test to the next.

#include <cstddef>
#include <vector>

namespace base {

class ProcessState {
 public:
  using Reset = void (*)();

  /// Adds a reset; adding the same function again is harmless.
  static void add(Reset reset);
  /// Runs every reset, in the order they were added.
  static void resetAll();
  /// How many resets are registered.
  static std::size_t count() { return resets_.size(); }

 private:
  static inline std::vector<Reset> resets_;
};

}  // namespace base
