#include "foundation/collections/list_pool.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ListPoolTest, ReturnsTheListReleasedLastWithItsStorage) {
  NuvakLib::ListPool<int> pool(32, 32);
  std::vector<int> fresh = pool.Get();
  EXPECT_TRUE(fresh.empty());
  EXPECT_GE(fresh.capacity(), 32u);

  std::vector<int> a = pool.Get();
  std::vector<int> b = pool.Get();
  a.assign({1, 2, 3});
  b.assign({4, 5});
  const int* bStorage = b.data();
  pool.ReleaseWithoutClear(std::move(a));
  pool.Release(std::move(b));

  std::vector<int> first = pool.Get();  // b: released last, cleared
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(first.data(), bStorage);
  std::vector<int> second = pool.Get();  // a: kept its items
  EXPECT_EQ(second, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(pool.Get().empty());  // the pool is empty again: a new list
}

}  // namespace
