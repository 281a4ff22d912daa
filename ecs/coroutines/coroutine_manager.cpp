/*
 * Keeps its routines in one list and advances it in place, a pass per tick. StartCoroutine appends
 * to the list, Update steps the entries and erases those that end, and the two stop calls take
 * entries out early. An entry that leaves the list has its manager pointer cleared, which is how a
 * handle held elsewhere learns that the routine is over.
 */
#include "ecs/coroutines/coroutine_manager.hpp"

#include <algorithm>
#include <string>

#include "ecs/ecs_exception.hpp"

namespace NuvakLib::Coroutines {

// Handles can outlive the manager; without this their Stop would call into a destroyed object.
CoroutineManager::~CoroutineManager() {
  for (auto& routine : routines) Release(*routine);
}

std::shared_ptr<Routine> CoroutineManager::StartCoroutine(base::Enumerator routine) {
  routines.push_back(std::make_shared<Routine>(std::move(routine), this));
  return routines.back();
}

// Stopping or updating during a pass would erase entries and shift the indices Update is walking
// by.
void CoroutineManager::CheckNotTicking(const char* operation) const {
  if (ticking_)
    throw Nuvak::Ecs::EcsException(std::string("CoroutineManager.") + operation +
                                   ": called from inside a step of a routine of the same manager");
}

void CoroutineManager::StopCoroutine(const std::shared_ptr<Routine>& routine) {
  CheckNotTicking("StopCoroutine");
  const auto it = std::find(routines.begin(), routines.end(), routine);
  if (it == routines.end()) return;
  Release(**it);
  routines.erase(it);
}

void CoroutineManager::StopAll() {
  CheckNotTicking("StopAll");
  for (auto& routine : routines) Release(*routine);
  routines.clear();
}

// Recurses to the deepest routine first and returns true once one in the chain has paused again.
// If A waits on B and B on C, the end of C lets B move in the same call.
bool CoroutineManager::NestedStep(base::Enumerator& it) {
  if (base::Enumerator* nested = it.current().nested(); nested != nullptr && NestedStep(*nested)) return true;
  return it.moveNext();
}

void CoroutineManager::Update() {
  CheckNotTicking("Update");
  struct TickScope {
    bool& flag;
    explicit TickScope(bool& f) : flag(f) { flag = true; }
    // Runs on an exception too, so a throwing step does not leave the manager refusing later
    // ticks.
    ~TickScope() { flag = false; }
  } scope(ticking_);
  std::size_t i = 0;
  while (i < routines.size()) {
    // Held by value: a step may start routines and so grow the list.
    const std::shared_ptr<Routine> routine = routines[i];
    base::Enumerator* nested = routine->routine.current().nested();
    if (nested != nullptr && NestedStep(*nested)) {
      ++i;
      continue;
    }
    if (routine->routine.moveNext()) {
      ++i;
    } else {
      Release(*routine);
      // The next routine slides into index i, so i stays put.
      routines.erase(routines.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

}  // namespace NuvakLib::Coroutines
