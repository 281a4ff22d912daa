#pragma once
// Searches over every loaded scene object (templates excluded). Results are in
// creation order (the instance id order of the objects found: a component added
// later to an older object comes after components created before it), and skip
// objects that are not active in the hierarchy unless includeInactive. Objects
// whose destroy is pending are still found until the end of the frame.

#include <vector>

#include "platform/core/game_object.hpp"

namespace plat {

namespace detail {
std::vector<Object*> findObjects(bool (*accepts)(const Object&), bool includeInactive, bool firstOnly);
/// Whether the searches look at the object and its components.
bool searchable(const GameObject& object, bool includeInactive);
}  // namespace detail

template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
  auto found = detail::findObjects([](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; },
                                   includeInactive, false);
  std::vector<T*> out;
  out.reserve(found.size());
  for (Object* o : found) out.push_back(dynamic_cast<T*>(o));
  return out;
}

/// The first of findObjectsOfType<T>, else null.
template <class T>
T* findObjectOfType(bool includeInactive = false) {
  auto found = detail::findObjects([](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; },
                                   includeInactive, true);
  return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

}  // namespace plat
