#pragma once
// Keeps, per system, the last measured duration of each phase in whole
// milliseconds. One measurement: StartWatch, the phase, StopWatch.

#include <array>
#include <cstdint>
#include <map>

#include "base/stopwatch.hpp"
#include "ecs/system.hpp"

namespace Nuvak::NuvakEcs {

class SystemExecutionTimer {
 public:
  enum MethodType {
    Awake = 0,
    Start = 1,
    PreUpdate = 2,
    Update = 3,
    FixedUpdate = 4,
    LateUpdate = 5,
    NumberOfMethods = 6
  };

  void StartWatch();
  /// Stores the elapsed whole milliseconds for the system and phase, replacing the earlier value.
  void StopWatch(const Nuvak::Ecs::System& system, MethodType methodType);

  std::map<const Nuvak::Ecs::System*, std::array<std::int64_t, NumberOfMethods>> systemExeTimeDic;
  base::Stopwatch watch;
};

}  // namespace Nuvak::NuvakEcs
