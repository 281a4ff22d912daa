/*
 * Pairs the raising and lowering of lock counters around a walk. Construction takes a snapshot per
 * query and then locks the world; Unlock undoes the same steps once, whether it is called directly
 * or from the destructor.
 */
#include "ecs/detail/archetype_lock.hpp"

#include <exception>
#include <string>

#include "base/log.hpp"
#include "ecs/world.hpp"

namespace Nuvak::Ecs {

void ArchetypeLock::Snapshot::Take(const Query& q) {
  query = &q;
  numberOfArchetypes = static_cast<int>(q.archetypes.size());
  for (int a = 0; a < numberOfArchetypes; ++a) {
    Archetype& archetype = *q.archetypes[static_cast<std::size_t>(a)];
    const int count = archetype.entities.Count();
    if (a < InlineCounts)
      counts[a] = count;
    else
      moreCounts.push_back(count);
    // A counter, not a flag: an archetype found by both queries goes up by two and comes down by
    // two.
    ++archetype.locked;
  }
}

void ArchetypeLock::Snapshot::Release() {
  if (query == nullptr) return;
  for (int a = 0; a < numberOfArchetypes; ++a) --query->archetypes[static_cast<std::size_t>(a)]->locked;
}

ArchetypeLock::ArchetypeLock(World& world, const Query& query1, const Query* query2) : world_(&world) {
  snapshots_[0].Take(query1);
  if (query2 != nullptr) snapshots_[1].Take(*query2);
  world_->LockComponentOperation();
}

void ArchetypeLock::Unlock() {
  if (!locked_) return;
  // Cleared first, so if applying the queued changes throws, the destructor does not lower the
  // counters again.
  locked_ = false;
  // The archetypes are freed before the world is, because queued changes may be applied in that
  // last call.
  snapshots_[0].Release();
  snapshots_[1].Release();
  world_->UnlockComponentOperation();
}

ArchetypeLock::~ArchetypeLock() {
  if (!locked_) return;
  // Left by an exception: release anyway so the world does not stay locked.
  try {
    // An exception leaving a destructor would end the program, so it is logged instead.
    Unlock();
  } catch (const std::exception& e) {
    base::Log::error(std::string("ArchetypeLock: applying the queued changes failed while unwinding: ") +
                     e.what());
  }
}

}  // namespace Nuvak::Ecs
