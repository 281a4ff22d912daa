/*
 * Checks that two filters can be walked as a pair, then locks the archetypes of both queries.
 */
#include "ecs/iterator.hpp"

namespace Nuvak::Ecs {

ArchetypeLock Iterator::Lock(FilterBase& filter1, FilterBase& filter2) {
  if (filter1.world == nullptr || filter2.world == nullptr)
    throw EcsException(
        "Iterator.Lock: " + (filter1.world == nullptr ? filter1.ToString() : filter2.ToString()) +
        " is not bound to a world");
  // The lock takes a single world, so both queries have to belong to it.
  if (filter1.world != filter2.world)
    throw EcsException("Iterator.Lock: " + filter1.ToString() + " and " + filter2.ToString() +
                       " belong to different worlds");
  return ArchetypeLock(*filter1.world, *filter1.query, filter2.query.get());
}

}  // namespace Nuvak::Ecs
