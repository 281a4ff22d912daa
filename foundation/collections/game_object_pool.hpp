#pragma once
// A pool of clones of one template object. The pool makes one inactive clone
// at once, so the first GetView clones nothing.

#include "foundation/collections/view_pool.hpp"

namespace NuvakLib::DataStructures {

class GameObjectPool : public detail::ViewPool<plat::GameObject> {
 public:
  GameObjectPool(const plat::GameObject& prefab, plat::Transform& container)
      : detail::ViewPool<plat::GameObject>(prefab, container) {}
};

}  // namespace NuvakLib::DataStructures
