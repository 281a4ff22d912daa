/*
 * Walks the object store once, gathers the objects and components the predicate accepts, and
 * returns them ordered by instance id.
 */
#include "platform/core/find_objects.hpp"

#include <algorithm>

#include "platform/core/detail/lifecycle.hpp"

namespace plat::detail {

bool searchable(const GameObject& object, bool includeInactive) {
  return object.alive() && !Lifecycle::isTemplate(object) && (includeInactive || object.activeInHierarchy());
}

std::vector<Object*> findObjects(bool (*accepts)(const Object&), bool includeInactive, bool firstOnly) {
  std::vector<Object*> found;
  for (const auto& object : Lifecycle::objects()) {
    if (object == nullptr || !searchable(*object, includeInactive)) continue;
    if (accepts(*object)) found.push_back(object.get());
    for (int i = 0; i < object->componentCount(); ++i) {
      Component& c = object->componentAt(i);
      if (c.alive() && accepts(c)) found.push_back(&c);
    }
  }
  // The walk goes object by object: if object 1 gains component 5 after object 3 exists, it yields
  // 1, 5, 3 and the sort gives 1, 3, 5. Cutting to the first must come after.
  std::stable_sort(found.begin(), found.end(),
                   [](const Object* a, const Object* b) { return a->instanceId() < b->instanceId(); });
  if (firstOnly && found.size() > 1) found.resize(1);
  return found;
}

}  // namespace plat::detail
