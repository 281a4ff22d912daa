// DynamicArray, UniqueIdDic and the stable row storage BlockArray.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/detail/block_array.hpp"
#include "ecs/detail/unique_id_dic.hpp"
#include "ecs/dynamic_array.hpp"

namespace {

using namespace Nuvak::Ecs;

TEST(DynamicArray, GrowsByDoublingKeepingItems) {
  DynamicArray<int> a(32);
  // The 33rd item no longer fits in 32 slots, which forces one doubling to 64.
  for (int i = 0; i < 33; ++i) a.Add() = i * 10;
  EXPECT_EQ(a.Capacity(), 64);
  EXPECT_EQ(a.numberOfItems, 33);
  for (int i = 0; i < 33; ++i) EXPECT_EQ(a[i], i * 10);
  EXPECT_EQ(a.Pop(), 320);
  a.RemoveLast();
  EXPECT_EQ(a.numberOfItems, 31);
  // The count is 31 after the two removals, so Push hands out index 31, last written as 31 * 10.
  EXPECT_EQ(a.Push(), 310);  // a reused slot is not cleared
  // 64 is the first index past the capacity.
  EXPECT_THROW(a[64], EcsException);
  EXPECT_THROW(DynamicArray<int>(0), EcsException);
  DynamicArray<int> empty(1);
  EXPECT_THROW(empty.Pop(), EcsException);
  EXPECT_THROW(empty.RemoveLast(), EcsException);
}

TEST(DynamicArray, RemoveIfAllAndRemoveIfFirst) {
  DynamicArray<int> a(4);
  // The last item matches too, so a removal that fills the hole from the end must test the moved
  // item again.
  for (int v : {1, 2, 3, 2}) a.Add() = v;
  a.RemoveIfAll([](int& v) { return v == 2; });
  ASSERT_EQ(a.numberOfItems, 2);
  EXPECT_EQ(a[0], 1);
  EXPECT_EQ(a[1], 3);
  DynamicArray<int> b(4);
  for (int v : {5, 6, 7, 6}) b.Add() = v;
  b.RemoveIfFirst([](int& v) { return v == 6; });
  EXPECT_EQ(b.numberOfItems, 3);
  // Index 1 matched first and received the 6 from index 3, leaving 5, 6, 7.
  EXPECT_EQ(b[1], 6);  // the last item moved into the hole
  b.RemoveIfFirst([](int& v) { return v == 9; });
  EXPECT_EQ(b.numberOfItems, 3);
}

TEST(UniqueIdDic, KeysPastTheEndReadEmptyAndSetGrows) {
  UniqueIdDic<int> d(-1, 2);
  EXPECT_EQ(d.Get(10), -1);
  // Slots made by the constructor hold 0, not the empty value -1 that keys past the end give.
  EXPECT_EQ(d.Get(1), 0);
  d.Set(10) = 7;
  EXPECT_EQ(d.Size(), 11);
  EXPECT_EQ(d.Get(10), 7);
  // Growing to reach key 10 also fills the skipped keys with 0.
  EXPECT_EQ(d.Get(5), 0);
  d.Remove(10);
  EXPECT_EQ(d.Get(10), -1);
  EXPECT_THROW(d.Get(-1), EcsException);
}

TEST(BlockArray, RowsNeverMoveAndBlocksDouble) {
  BlockArray<int> rows;
  rows.Add() = 0;
  int* first = &rows[0];
  for (int i = 1; i < 1000; ++i) rows.Add() = i;
  EXPECT_EQ(first, &rows[0]);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(rows[i], i);
  // Blocks of 64, 64, 128, 256 and 512 rows add up to 1024, the first total that holds 1000.
  EXPECT_EQ(rows.Capacity(), 1024);
  const std::pair<int, int> blockOf[] = {{0, 0}, {63, 0}, {64, 1}, {127, 1}, {128, 2}, {255, 2}, {256, 3}};
  for (const auto& [row, block] : blockOf) EXPECT_EQ(BlockArray<int>::BlockOf(row), block) << row;
  std::vector<std::pair<int, int>> spans;
  // 200 rows fill two blocks of 64 and leave 72 for the third, whose span is cut to the rows in
  // use.
  BlockArray<int>::ForEachBlock(200, [&](int, int start, int n) { spans.emplace_back(start, n); });
  EXPECT_EQ(spans, (std::vector<std::pair<int, int>>{{0, 64}, {64, 64}, {128, 72}}));
  rows.RemoveLast();
  // The limit is the row count, now 999, although the capacity is still 1024.
  EXPECT_THROW(rows[999], EcsException);
}

// Counts live objects, so construction and destruction of rows can be checked.
struct Counted {
  static inline int live = 0;
  Counted() { ++live; }
  // Copies count as live too, or their destructors would drive the count below zero.
  Counted(const Counted& other) : text(other.text) { ++live; }
  Counted& operator=(const Counted&) = default;
  ~Counted() { --live; }
  std::string text = "fresh";
};

TEST(BlockArray, RowsAreBuiltOnFirstAppendKeepTheirLastValueAndAreDestroyedOnce) {
  Counted::live = 0;
  {
    BlockArray<Counted> rows;
    for (int i = 0; i < 100; ++i) rows.Add().text = "row " + std::to_string(i);
    EXPECT_EQ(Counted::live, 100) << "only appended rows are objects, not the whole second block";
    rows.RemoveLast();
    rows.RemoveLast();
    EXPECT_EQ(Counted::live, 100);
    // Two rows were removed, so the next two appends reuse rows 98 and 99 with their old text. The
    // third reaches row 100, which is newly built and raises the count to 101.
    EXPECT_EQ(rows.Add().text, "row 98");
    rows.Add();
    EXPECT_EQ(rows.Add().text, "fresh");
    EXPECT_EQ(Counted::live, 101);
  }
  EXPECT_EQ(Counted::live, 0);
}

}  // namespace
