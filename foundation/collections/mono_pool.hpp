#pragma once
// A pool of clones of one template, handed out as their component T. The pool
// makes one inactive clone at once, so the first GetView clones nothing.

#include <concepts>

#include "foundation/collections/view_pool.hpp"
#include "platform/core/component.hpp"

namespace NuvakLib::DataStructures {

template <class T>
requires std::derived_from<T, plat::Component>
class MonoPool : public detail::ViewPool<T> {
 public:
  /// prefab: the template's component T; container: the parent of every view.
  MonoPool(const T& prefab, plat::Transform& container) : detail::ViewPool<T>(prefab, container) {}
};

}  // namespace NuvakLib::DataStructures
