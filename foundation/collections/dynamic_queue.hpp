#pragma once
// A growable ring buffer of values whose slots are filled in place.
// Dequeuing from an empty queue throws NuvakLib::FoundationException.

#include <cstdint>
#include <vector>

#include "foundation/foundation_exception.hpp"

namespace NuvakLib::DataStructures {

template <class T>
class DynamicQueue {
 public:
  /// A consuming enumerator: every read of Current takes the front item out, and
  /// MoveNext answers true as many times as the queue held items when it was made.
  class Enumerator {
   public:
    explicit Enumerator(DynamicQueue& dynamicQueue)
        : dynamicQueue(&dynamicQueue), numberOfItems(dynamicQueue.numberOfItems) {}
    bool MoveNext() { return ++idx < numberOfItems; }
    T Current() { return dynamicQueue->DeQueue(); }
    void Reset() { idx = -1; }

   private:
    DynamicQueue* dynamicQueue;
    std::int32_t numberOfItems;
    std::int32_t idx = -1;
  };

  /// A ring of initSize slots; initSize below 1 throws NuvakLib::FoundationException.
  explicit DynamicQueue(std::int32_t initSize) {
    if (initSize < 1)
      throw ::NuvakLib::FoundationException("DynamicQueue: the initial size must be at least 1");
    items.resize(static_cast<std::size_t>(initSize));
  }

  /// The new back slot, to be filled in place. Valid until the next EnQueue.
  T& EnQueue() {
    if (backIdx >= Capacity()) backIdx = 0;
    // The count decides fullness: a drained queue leaves frontIdx at the ring's end
    // until the next DeQueue, so comparing the two indices alone misses a full ring.
    if (numberOfItems >= Capacity()) Grow();
    ++numberOfItems;
    return items[static_cast<std::size_t>(backIdx++)];
  }

  /// Removes and returns the front item.
  T DeQueue() {
    if (numberOfItems <= 0)
      throw ::NuvakLib::FoundationException("DynamicQueue::DeQueue: the queue is empty");
    if (frontIdx >= Capacity()) frontIdx = 0;
    --numberOfItems;
    return items[static_cast<std::size_t>(frontIdx++)];
  }

  std::int32_t Capacity() const { return static_cast<std::int32_t>(items.size()); }
  std::int32_t Count() const { return numberOfItems; }
  Enumerator GetEnumerator() { return Enumerator(*this); }

 private:
  void Grow() {
    std::vector<T> grown(items.size() * 2);
    std::size_t n = 0;
    for (std::size_t i = static_cast<std::size_t>(frontIdx); i < items.size(); ++i) grown[n++] = items[i];
    for (std::size_t i = 0; i < static_cast<std::size_t>(frontIdx); ++i) grown[n++] = items[i];
    backIdx = Capacity();
    frontIdx = 0;
    items = std::move(grown);
  }

  std::vector<T> items;
  std::int32_t numberOfItems = 0;
  std::int32_t frontIdx = 0;
  std::int32_t backIdx = 0;
};

}  // namespace NuvakLib::DataStructures
