#pragma once
// The handle of a running engine routine (see Script::startRoutine).

#include <cstdint>

namespace plat {

struct Routine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(Routine, Routine) = default;
};

}  // namespace plat
