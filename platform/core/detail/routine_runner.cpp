/*
 * Steps script coroutines and decides when each may go on. Starting a routine runs it at once up
 * to its first wait; advance drives the enumerator on top of the stack, and suspendOn turns the
 * yielded value into a wait state. The two frame entry points share resume, which opens a new
 * pass, tests the waits with ready, advances the routines that are due and then drops finished
 * states. The pass counter keeps out routines that suspended during the current pass, and the
 * depth counter blocks compaction while a routine is executing.
 */
#include "platform/core/detail/routine_runner.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "base/log.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/wait.hpp"

namespace plat::detail {

Routine RoutineRunner::start(Script& owner, base::Enumerator routine) {
  if (!routine.valid()) return {};
  auto state = std::make_unique<State>();
  state->id = nextId_++;
  state->owner = Ref<Script>(owner);
  // Kept beside the Ref for the identity checks in stop and stopAll; only the Ref is dereferenced.
  state->ownerScript = &owner;
  state->root = std::move(routine);
  state->stack.push_back(&state->root);
  ++owner.routineCount_;
  State& s = *state;
  states_.push_back(std::move(state));
  Routine handle{s.id};
  // `s` stays put: states are held by pointer and only compacted between passes.
  advance(s);
  return handle;
}

void RoutineRunner::finish(State& s) {
  // Makes a second call harmless, so the owner's routine count drops once per started routine.
  if (s.wait == Wait::Done) return;
  s.wait = Wait::Done;
  if (Script* owner = s.owner.get()) --owner->routineCount_;
  // Free the coroutine frames now (not while one of them is executing), so none
  // outlives the script whose member routine it may be.
  if (!s.running) {
    s.stack.clear();
    s.root = base::Enumerator{};
  }
}

void RoutineRunner::stop(const Script& owner, Routine routine) {
  for (auto& s : states_)
    if (s->id == routine.id && s->ownerScript == &owner) {
      s->stopped = true;
      finish(*s);
    }
}

void RoutineRunner::stopAll(const Script& owner) {
  for (auto& s : states_)
    if (s->ownerScript == &owner && s->wait != Wait::Done) {
      s->stopped = true;
      finish(*s);
    }
}

bool RoutineRunner::running(Routine routine) {
  for (auto& s : states_)
    if (s->id == routine.id) return s->wait != Wait::Done;
  return false;
}

void RoutineRunner::advance(State& s) {
  s.running = true;
  ++depth_;
  while (!s.stopped) {
    base::Enumerator* top = s.stack.back();
    bool more = false;
    try {
      more = top->moveNext();
    } catch (const std::exception& e) {
      Script* owner = s.owner.get();
      base::Log::error("Routine of " +
                       (owner != nullptr ? owner->toString() : std::string("a destroyed script")) +
                       " failed: " + e.what());
      // An error in a nested routine ends the whole stack; the parent gets no chance to catch it.
      finish(s);
      break;
    }
    // The step just run may have stopped its own routine; what it yielded is then dropped.
    if (s.stopped) break;
    if (!more) {
      // A nested routine that ends resumes its parent at once.
      s.stack.pop_back();
      if (s.stack.empty()) {
        finish(s);
        break;
      }
      continue;
    }
    const base::YieldValue& value = top->current();
    if (base::Enumerator* nested = value.nested()) {
      s.stack.push_back(nested);
      continue;
    }
    suspendOn(s, value);
    break;
  }
  --depth_;
  s.running = false;
  // finish left the frames alone while running was set, so they are freed here.
  if (s.wait == Wait::Done) {
    s.stack.clear();
    s.root = base::Enumerator{};
  }
}

void RoutineRunner::suspendOn(State& s, const base::YieldValue& value) {
  s.suspendFrame = Time::frameCount();
  s.suspendPass = pass_;
  s.condition = nullptr;
  s.operation.reset();
  const std::any& v = value.value();
  if (const auto* w = std::any_cast<WaitSeconds>(&v)) {
    s.wait = Wait::Seconds;
    // At time 10.0 a wait of 0.5 gives 10.5, and the routine resumes in the first frame phase that
    // finds the clock at or past it.
    s.until = static_cast<double>(Time::time()) + w->seconds;
  } else if (const auto* r = std::any_cast<WaitRealSeconds>(&v)) {
    s.wait = Wait::RealSeconds;
    s.until = static_cast<double>(Time::unscaledTime()) + r->seconds;
  } else if (std::any_cast<WaitEndOfFrame>(&v) != nullptr) {
    s.wait = Wait::EndOfFrame;
  } else if (const auto* u = std::any_cast<WaitUntil>(&v)) {
    s.wait = Wait::Until;
    s.condition = u->condition;
  } else if (const auto* op = std::any_cast<std::shared_ptr<AsyncOperation>>(&v)) {
    // A null operation becomes a next-frame wait, so ready can dereference the pointer in the
    // Async case.
    s.wait = *op ? Wait::Async : Wait::NextFrame;
    s.operation = *op;
  } else if (const auto* routine = std::any_cast<Routine>(&v)) {
    s.wait = Wait::Routine;
    s.awaited = routine->id;
  } else {
    // nullptr and anything else: the next frame.
    s.wait = Wait::NextFrame;
  }
}

bool RoutineRunner::ready(const State& s, bool endOfFramePass) {
  // Only routines that were waiting when this pass began.
  if (s.stopped || s.running || s.suspendPass >= pass_) return false;
  if (endOfFramePass) return s.wait == Wait::EndOfFrame;
  switch (s.wait) {
    case Wait::NextFrame:
      return s.suspendFrame < Time::frameCount();
    case Wait::Seconds:
      return static_cast<double>(Time::time()) >= s.until;
    case Wait::RealSeconds:
      return static_cast<double>(Time::unscaledTime()) >= s.until;
    case Wait::Until:
      return !s.condition || s.condition();
    case Wait::Async:
      return s.operation->isDone();
    case Wait::Routine:
      // Ids that were compacted away count as not running. A waiter listed before the routine it
      // awaits has already been tested when that one ends in a pass, so it resumes in a later
      // pass.
      return !running(Routine{s.awaited});
    case Wait::EndOfFrame:
    case Wait::Done:
      return false;
  }
  return false;
}

void RoutineRunner::resume(bool endOfFramePass) {
  ++pass_;
  // Routines started during the pass are appended past n and wait for a later one; indexing
  // survives the vector growing.
  for (std::size_t i = 0, n = states_.size(); i < n; ++i) {
    State& s = *states_[i];
    bool go = false;
    try {
      go = ready(s, endOfFramePass);
    } catch (const std::exception& e) {
      base::Log::error(std::string("Routine wait condition failed: ") + e.what());
      s.stopped = true;
      finish(s);
    }
    if (go) advance(s);
  }
  compact();
}

void RoutineRunner::resumeFramePhase() { resume(false); }
void RoutineRunner::resumeEndOfFrame() { resume(true); }

void RoutineRunner::compact() {
  if (depth_ > 0) return;
  std::erase_if(states_, [](const auto& s) { return s->wait == Wait::Done && !s->running; });
}

void RoutineRunner::resetForTests() {
  states_.clear();
  nextId_ = 1;
  pass_ = 0;
  depth_ = 0;
}

}  // namespace plat::detail
