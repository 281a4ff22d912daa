#pragma once
// Finds objects by "child/path" as Transform::find does (the first child of
// each name), in constant time per name: the children of a transform are
// indexed at the first lookup under it, so that resolving many paths under a
// wide hierarchy stays linear. Valid while no name or child changes; clear()
// before looking up again after a change.

#include <string_view>
#include <unordered_map>

#include "platform/core/transform.hpp"

namespace plat::detail {

class ChildIndex {
 public:
  Transform* find(const Transform& from, std::string_view path);
  void clear() { children_.clear(); }

 private:
  using Names = std::unordered_map<std::string_view, Transform*>;
  const Names& childrenOf(const Transform& parent);

  std::unordered_map<const Transform*, Names> children_;
};

}  // namespace plat::detail
