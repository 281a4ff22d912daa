#pragma once
// Reuse of growable lists: released lists keep their storage, so steady-state
// users allocate nothing. Lists move in and out of the pool by value.

#include <cstdint>
#include <utility>
#include <vector>

namespace NuvakLib {

template <class T>
class ListPool {
 public:
  /// Room for poolCapacity lists; no list is made in advance.
  ListPool(std::int32_t poolCapacity, std::int32_t listCapacity) : listCapacity(listCapacity) {
    if (poolCapacity > 0) pool.reserve(static_cast<std::size_t>(poolCapacity));
  }

  /// The list released last, or a new empty list with room for listCapacity items.
  std::vector<T> Get() {
    if (pool.empty()) {
      std::vector<T> list;
      if (listCapacity > 0) list.reserve(static_cast<std::size_t>(listCapacity));
      return list;
    }
    std::vector<T> list = std::move(pool.back());
    pool.pop_back();
    return list;
  }

  /// Clears the list and keeps it for a later Get.
  void Release(std::vector<T>&& list) {
    list.clear();
    pool.push_back(std::move(list));
  }

  /// Keeps the list for a later Get with its items.
  void ReleaseWithoutClear(std::vector<T>&& list) { pool.push_back(std::move(list)); }

 private:
  std::vector<std::vector<T>> pool;
  std::int32_t listCapacity;
};

}  // namespace NuvakLib
