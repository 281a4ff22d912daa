/*
 * Answers questions about a query from its list of archetypes, without visiting single entities.
 */
#include "ecs/detail/query.hpp"

namespace Nuvak::Ecs {

// Sums row counts, so an archetype must be listed once to be counted once; an empty list gives 0.
int Query::NumberOfEntities() const {
  int n = 0;
  for (const Archetype* archetype : archetypes) n += archetype->entities.Count();
  return n;
}

// Stops at the first archetype with a row, which makes it cheaper than comparing
// NumberOfEntities() with 0.
bool Query::IsEmpty() const {
  for (const Archetype* archetype : archetypes)
    if (archetype->entities.Count() > 0) return false;
  return true;
}

std::string Query::ToString() const {
  return "Comp(" + ComponentIdManager::GetComponentNames(componentMask.includeComponentSet.Iterate()) +
         ") - Exclude(" + ComponentIdManager::GetComponentNames(componentMask.excludeComponentSet.Iterate()) +
         ") - Tag(" + TagIdManager::GetTagNames(componentMask.includeTagSet.Iterate()) + ") - Exclude(" +
         TagIdManager::GetTagNames(componentMask.excludeTagSet.Iterate()) + ")";
}

}  // namespace Nuvak::Ecs
