#pragma once
// What an engine routine may yield (co_yield) besides these:
//   nullptr                            resume in the next frame's routine phase
//   another routine (base::Enumerator) run it now, resume when it has ended
//   std::shared_ptr<AsyncOperation>    resume once the operation is done
// Any other value counts as nullptr.

#include <functional>

namespace plat {

/// Resume at the first routine phase at which `seconds` of scaled time have passed.
struct WaitSeconds {
  float seconds = 0.0f;
};

/// The same in unscaled time (ignores the time scale).
struct WaitRealSeconds {
  float seconds = 0.0f;
};

/// Resume after the frame's drawing and on-GUI calls, before its destroys.
struct WaitEndOfFrame {};

/// Resume at the first routine phase at which the condition holds (tested each phase).
struct WaitUntil {
  std::function<bool()> condition;
};

}  // namespace plat
