#pragma once
// A growable array with a reference indexer and doubling growth. Slots are not
// cleared on reuse: every caller writes the whole slot it is handed.

#include <string>
#include <utility>
#include <vector>

#include "ecs/ecs_exception.hpp"

namespace Nuvak::Ecs {

template <class T>
class DynamicArray {
 public:
  /// initSize must be at least 1: growth is by doubling only.
  explicit DynamicArray(int initSize) {
    if (initSize < 1)
      throw EcsException("DynamicArray: the initial size must be at least 1, got " +
                         std::to_string(initSize));
    items.resize(static_cast<std::size_t>(initSize));
  }

  int Capacity() const { return static_cast<int>(items.size()); }

  T& Add() {
    if (numberOfItems == Capacity()) items.resize(items.size() * 2);
    return items[static_cast<std::size_t>(numberOfItems++)];
  }
  T& Push() { return Add(); }

  void RemoveLast() {
    if (numberOfItems < 1) throw EcsException("DynamicArray.RemoveLast: the array is empty");
    --numberOfItems;
  }
  T Pop() {
    if (numberOfItems < 1) throw EcsException("DynamicArray.Pop: the array is empty");
    return items[static_cast<std::size_t>(--numberOfItems)];
  }

  /// Valid for every i below the capacity; callers keep i below the count.
  T& operator[](int i) { return items[CheckedIndex(i)]; }
  const T& operator[](int i) const { return items[CheckedIndex(i)]; }

  /// Removes every item the condition holds for; the order of the rest is not kept.
  template <class Condition>
  void RemoveIfAll(Condition&& condition) {
    int i = 0;
    while (i < numberOfItems) {
      if (condition((*this)[i])) {
        (*this)[i] = (*this)[numberOfItems - 1];
        --numberOfItems;
      } else {
        ++i;
      }
    }
  }

  /// Removes the first item the condition holds for by moving the last one into its place.
  template <class Condition>
  void RemoveIfFirst(Condition&& condition) {
    for (int i = 0; i < numberOfItems; ++i) {
      if (condition((*this)[i])) {
        (*this)[i] = (*this)[numberOfItems - 1];
        --numberOfItems;
        return;
      }
    }
  }

  int numberOfItems = 0;

 private:
  std::size_t CheckedIndex(int i) const {
    if (static_cast<std::size_t>(static_cast<unsigned>(i)) >= items.size()) ThrowOutOfRange(i, Capacity());
    return static_cast<std::size_t>(i);
  }
  [[noreturn, gnu::cold, gnu::noinline]] static void ThrowOutOfRange(int i, int capacity) {
    throw EcsException("DynamicArray[]: index " + std::to_string(i) + " is outside the capacity " +
                       std::to_string(capacity));
  }

  std::vector<T> items;
};

}  // namespace Nuvak::Ecs
