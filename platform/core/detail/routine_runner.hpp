#pragma once
// Runs the engine routines of scripts: a routine is a stack of enumerators (the
// started one and the nested routines it is waiting in) and what it waits for.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/enumerator.hpp"
#include "platform/core/async_operation.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/script.hpp"

namespace plat::detail {

class RoutineRunner {
 public:
  static Routine start(Script& owner, base::Enumerator routine);
  static void stop(const Script& owner, Routine routine);
  static void stopAll(const Script& owner);
  static bool running(Routine routine);

  /// The frame's routine phase: next-frame, timed, condition and async waits.
  static void resumeFramePhase();
  /// After the GUI pass: end-of-frame waits.
  static void resumeEndOfFrame();

  static void resetForTests();

 private:
  enum class Wait { NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Async, Routine, Done };
  struct State {
    std::uint64_t id = 0;
    Ref<Script> owner;
    Script* ownerScript = nullptr;
    base::Enumerator root;
    std::vector<base::Enumerator*> stack;
    Wait wait = Wait::NextFrame;
    double until = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
    std::uint64_t awaited = 0;
    int suspendFrame = 0;
    std::uint64_t suspendPass = 0;
    bool stopped = false;
    bool running = false;
  };

  static void advance(State& state);
  static void suspendOn(State& state, const base::YieldValue& value);
  static bool ready(const State& state, bool endOfFramePass);
  static void resume(bool endOfFramePass);
  static void finish(State& state);
  static void compact();

  static inline std::vector<std::unique_ptr<State>> states_;
  static inline std::uint64_t nextId_ = 1;
  static inline std::uint64_t pass_ = 0;
  static inline int depth_ = 0;
};

}  // namespace plat::detail
