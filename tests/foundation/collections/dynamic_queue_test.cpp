/*
 * Checks a growing ring queue: items leave in the order they came, however the ring wraps or
 * grows. EnQueue returns a reference to the new slot, through which the caller stores the item.
 */
#include "foundation/collections/dynamic_queue.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "foundation/foundation_exception.hpp"

namespace {

using NuvakLib::DataStructures::DynamicQueue;

TEST(DynamicQueueTest, GrowsInQueueOrder) {
  DynamicQueue<int> q(2);
  q.EnQueue() = 1;
  q.EnQueue() = 2;
  EXPECT_EQ(q.Capacity(), 2);
  // The ring is full, so the capacity doubles from 2 to 4 and the order of the items is kept.
  q.EnQueue() = 3;
  EXPECT_EQ(q.Capacity(), 4);
  EXPECT_EQ(q.DeQueue(), 1);
  EXPECT_EQ(q.DeQueue(), 2);
  EXPECT_EQ(q.DeQueue(), 3);
  EXPECT_THROW(q.DeQueue(), NuvakLib::FoundationException);
}

TEST(DynamicQueueTest, GrowsWhenFullAfterWrapping) {
  DynamicQueue<int> q(3);
  std::vector<int> out;
  for (int i = 0; i < 3; ++i) q.EnQueue() = i;
  out.push_back(q.DeQueue());
  out.push_back(q.DeQueue());
  // The queue holds just 2 here. Adding 3 and 4 fills the ring, and 5 makes it grow from 3 to 6,
  // which is exactly enough for 2 to 7.
  for (int i = 3; i < 8; ++i) q.EnQueue() = i;  // wraps, then grows with front in the middle
  while (q.Count() > 0) out.push_back(q.DeQueue());
  EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(q.Capacity(), 6);
}

// Scripts of 'e' (enqueue the next number) and 'd' (dequeue), checked against a
// plain deque: every item comes out once, in order, whatever the ring's state.
TEST(DynamicQueueTest, MatchesAPlainQueueAcrossWrapsAndGrowth) {
  struct Case {
    const char* name;
    int initSize;
    std::string script;
  };
  // Small starting sizes make the ring wrap and grow within a few steps.
  const Case cases[] = {
      {"drained to the end of the ring, then filled past it", 2,
       "eedd"
       "eee"
       "ddd"},
      {"full after wrapping with the front at the end", 3,
       "eeeddd"
       "eeee"
       "dddd"},
      {"full after wrapping with the front inside", 3,
       "eeed"
       "ee"
       "e"
       "dddd"},
      {"one slot, alternating", 1,
       "ed"
       "ed"
       "ee"
       "ddd"},
      {"long mixed run", 2, "eeedeedddeeeeedddedeeeeeeeddddddddd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DynamicQueue<int> q(c.initSize);
    std::deque<int> model;
    int next = 0;
    for (char op : c.script) {
      if (op == 'e') {
        q.EnQueue() = next;
        model.push_back(next++);
      } else if (model.empty()) {
        // The one-slot script gets here: its last 'd' finds the queue empty.
        EXPECT_THROW(q.DeQueue(), NuvakLib::FoundationException);
      } else {
        EXPECT_EQ(q.DeQueue(), model.front());
        model.pop_front();
      }
      ASSERT_EQ(q.Count(), static_cast<int>(model.size()));
      ASSERT_GE(q.Capacity(), q.Count());
    }
  }
}

TEST(DynamicQueueTest, EnumeratorConsumesTheItemsPresentAtItsStart) {
  DynamicQueue<int> q(2);
  for (int i = 1; i <= 3; ++i) q.EnQueue() = i;
  auto e = q.GetEnumerator();
  std::vector<int> seen;
  while (e.MoveNext()) {
    seen.push_back(e.Current());
    // Each read is followed by one add, so the loop ends only because the enumerator fixed its
    // number of reads at the start. 101, 102 and 103 remain.
    q.EnQueue() = 100 + static_cast<int>(seen.size());  // added during the loop: stays
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(q.Count(), 3);
  EXPECT_EQ(q.DeQueue(), 101);

  // Reset goes back to the start position: as many more reads as at the start.
  auto again = q.GetEnumerator();
  // Moves on without reading. Current is what takes an item out, so 102 and 103 are both still
  // there after the Reset.
  EXPECT_TRUE(again.MoveNext());
  again.Reset();
  int reads = 0;
  while (again.MoveNext()) {
    again.Current();
    ++reads;
  }
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(q.Count(), 0);
}

TEST(DynamicQueueTest, SizeBelowOneIsRefused) {
  // Refused in the constructor, before any item is stored.
  EXPECT_THROW(DynamicQueue<int>(0), NuvakLib::FoundationException);
}

}  // namespace
