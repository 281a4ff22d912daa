/*
 * Implements the untemplated side of filters: copying, state checks, locking and the text form
 * used in error messages. The world pointer decides the state: while it is null the mask may still
 * change, and once it is set the filter can be walked.
 */
#include "ecs/filter.hpp"

namespace Nuvak::Ecs {

// A copy of an unbound filter clones the query, so narrowing the copy leaves the source's mask
// alone.
FilterBase::FilterBase(const FilterBase& other)
    : world(other.world),
      query(other.world != nullptr ? other.query : std::make_shared<Query>(*other.query)) {}

FilterBase& FilterBase::operator=(const FilterBase& other) {
  if (this != &other) {
    world = other.world;
    query = other.world != nullptr ? other.query : std::make_shared<Query>(*other.query);
  }
  return *this;
}

World& FilterBase::BoundWorld(const char* operation) const {
  if (world == nullptr)
    throw EcsException(std::string("Filter.") + operation + ": " + ToString() +
                       " is not bound to a world (the system manager binds filters in HandleInjections)");
  return *world;
}

// Filters with equal masks share a bound query, so a late mask change would reach them too.
void FilterBase::CheckUnbound(const char* operation) const {
  if (world != nullptr)
    throw EcsException(std::string("Filter.") + operation + ": " + ToString() +
                       " is already bound; complete its mask before the system manager binds it");
}

ArchetypeLock FilterBase::Lock() { return ArchetypeLock(BoundWorld("Lock"), *query, nullptr); }

// Walk dereferences world unchecked, so BoundWorld has to come first.
void FilterBase::DestroyAll() {
  World& w = BoundWorld("DestroyAll");
  Walk([&w](Entity e) { w.DestroyEntity(e.id); });
}

std::string FilterBase::ToString() const {
  const ComponentMask& mask = query->componentMask;
  return "Filter<" + ComponentIdManager::GetComponentNames(mask.includeComponentSet.Iterate()) +
         ">.Exclude<" + ComponentIdManager::GetComponentNames(mask.excludeComponentSet.Iterate()) + ">.Tag<" +
         TagIdManager::GetTagNames(mask.includeTagSet.Iterate()) + ">.Exclude<" +
         TagIdManager::GetTagNames(mask.excludeTagSet.Iterate()) + ">";
}

}  // namespace Nuvak::Ecs
