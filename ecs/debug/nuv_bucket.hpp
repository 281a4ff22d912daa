#pragma once
// A random bag: elements with counts, drawn with the shared random generator
// until each has been drawn as often as its count (once for a negative count),
// then refilled.

#include <cstdint>
#include <vector>

#include "base/random.hpp"
#include "base/type_name.hpp"
#include "ecs/ecs_exception.hpp"

template <class T>
class NuvBucket {
 public:
  struct Element {
    T element;
    std::int32_t number;
  };

  /// Adds the element with its count; a count of 0 adds nothing.
  void Add(T element, int number) {
    if (number == 0) return;
    list.push_back({element, number});
    pickList.push_back({element, number});
  }

  /// The held Peek value when there is one; otherwise a draw. Raises EcsException on a bag without elements.
  T PickRandom() {
    if (!bufferEmpty) {
      bufferEmpty = true;
      return buffer;
    }
    if (pickList.empty()) Reset();
    if (pickList.empty())
      throw Nuvak::Ecs::EcsException("NuvBucket<" + base::shortTypeName<T>() +
                                     ">.PickRandom: the bag holds no element");
    const auto r =
        static_cast<std::size_t>(base::Random::range(0, static_cast<std::int32_t>(pickList.size())));
    T picked = pickList[r].element;
    if (--pickList[r].number < 1) pickList.erase(pickList.begin() + static_cast<std::ptrdiff_t>(r));
    return picked;
  }

  /// Draws ahead and holds the value for the next PickRandom.
  T Peek() {
    if (bufferEmpty) {
      buffer = PickRandom();
      bufferEmpty = false;
    }
    return buffer;
  }

  /// Restores the full counts; a value held by Peek stays held.
  void Reset() {
    pickList.clear();
    for (const Element& entry : list) pickList.push_back({entry.element, entry.number});
  }

  std::vector<Element> list;
  std::vector<Element> pickList;
  T buffer{};
  bool bufferEmpty = true;
};
