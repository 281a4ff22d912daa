/*
 * Resolves slash-separated child paths one name at a time, building a name table for each
 * transform when a lookup first passes through it.
 */
#include "platform/scene/detail/child_index.hpp"

#include "platform/core/game_object.hpp"

namespace plat::detail {

const ChildIndex::Names& ChildIndex::childrenOf(const Transform& parent) {
  const auto [it, added] = children_.try_emplace(&parent);
  if (added) {
    for (int i = 0; i < parent.childCount(); ++i) {
      Transform& child = parent.getChild(i);
      // try_emplace keeps the existing entry, so the first of several children with one name wins.
      it->second.try_emplace(child.gameObject().name(), &child);
    }
  }
  return it->second;
}

Transform* ChildIndex::find(const Transform& from, std::string_view path) {
  const Transform* at = &from;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const Names& names = childrenOf(*at);
    const auto next = names.find(path.substr(0, slash));
    if (next == names.end()) return nullptr;
    at = next->second;
    // "a/b" looks up "a", then "b"; an empty path returns the starting transform.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

}  // namespace plat::detail
