/*
 * Drives small coroutines step by step through base::Enumerator and checks what each step yields,
 * how a routine ends and who owns it. Each moveNext() runs the body to its next co_yield, and
 * current() then holds a value, a nested routine or nothing. The bodies record their progress in a
 * trace vector, which shows when code really ran.
 */
#include "base/enumerator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using base::Enumerator;

// The coroutine keeps the pointer across suspensions, so the vector must outlive the last
// moveNext().
Enumerator counting(std::vector<int>* trace, int n) {
  for (int i = 0; i < n; ++i) {
    trace->push_back(i);
    co_yield i;
  }
}

Enumerator outer(std::vector<int>* trace) {
  trace->push_back(100);
  co_yield counting(trace, 2);
  trace->push_back(200);
}

// Yielding nullptr gives a step without a value, so the exception comes only on the second
// moveNext().
Enumerator throwing() {
  co_yield nullptr;
  throw std::runtime_error("boom");
}

TEST(Enumerator, StepsYieldValuesAndEnds) {
  std::vector<int> trace;
  Enumerator e = counting(&trace, 2);
  EXPECT_TRUE(e.current().isNone());
  EXPECT_TRUE(trace.empty());  // created suspended
  ASSERT_TRUE(e.moveNext());
  EXPECT_EQ(std::any_cast<int>(e.current().value()), 0);
  ASSERT_TRUE(e.moveNext());
  EXPECT_EQ(std::any_cast<int>(e.current().value()), 1);
  EXPECT_FALSE(e.moveNext());
  EXPECT_FALSE(e.moveNext());  // never resumed after the end
  EXPECT_TRUE(e.current().isNone());
  EXPECT_EQ(trace, (std::vector<int>{0, 1}));
}

TEST(Enumerator, NestedRoutineIsOwnedAndExposed) {
  std::vector<int> trace;
  Enumerator e = outer(&trace);
  ASSERT_TRUE(e.moveNext());
  Enumerator* nested = e.current().nested();
  ASSERT_NE(nested, nullptr);
  EXPECT_FALSE(e.current().value().has_value());
  // The outer routine does not advance the nested one; the caller steps it to its end before
  // resuming the outer, which gives 100, 0, 1, 200.
  EXPECT_TRUE(nested->moveNext());
  EXPECT_TRUE(nested->moveNext());
  EXPECT_FALSE(nested->moveNext());
  EXPECT_FALSE(e.moveNext());
  EXPECT_EQ(trace, (std::vector<int>{100, 0, 1, 200}));
}

TEST(Enumerator, ExceptionPropagatesAndEnds) {
  Enumerator e = throwing();
  ASSERT_TRUE(e.moveNext());
  EXPECT_TRUE(e.current().isNone());
  EXPECT_THROW(e.moveNext(), std::runtime_error);
  EXPECT_FALSE(e.moveNext());
}

TEST(Enumerator, ResetIsUnsupportedAndEmptyIsEnded) {
  Enumerator empty;
  EXPECT_FALSE(empty.moveNext());
  EXPECT_TRUE(empty.done());
  EXPECT_THROW(empty.reset(), std::logic_error);
}

TEST(Enumerator, MoveTransfersOwnership) {
  std::vector<int> trace;
  Enumerator a = counting(&trace, 1);
  Enumerator b = std::move(a);
  EXPECT_FALSE(a.valid());
  EXPECT_TRUE(b.moveNext());
  EXPECT_FALSE(b.moveNext());
}

}  // namespace
