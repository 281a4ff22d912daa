/*
 * Checks the list helpers for reading from the end, clamped access, copying and replacing
 * elements, and that bad indices raise an exception.
 */
#include "foundation/collections/list_extensions.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/foundation_exception.hpp"

namespace {

using namespace NuvakLib::ListExtensions;

TEST(ListExtensionsTest, AccessFromTheEndAndClamped) {
  std::vector<int> list = {10, 20, 30};
  EXPECT_EQ(NuvLast(list), 30);
  EXPECT_EQ(NuvFromEnd(list, 0), 30);
  // Offsets count back from the last element, so 2 in a list of three is index 0.
  EXPECT_EQ(NuvFromEnd(list, 2), 10);
  EXPECT_EQ(NuvGetClamped(list, -5), 10);
  EXPECT_EQ(NuvGetClamped(list, 1), 20);
  EXPECT_EQ(NuvGetClamped(list, 1000), 30);
  // NuvLast returns a reference, so this changes the list itself.
  NuvLast(list) = 31;
  EXPECT_EQ(list[2], 31);
  NuvRemoveLast(list);
  EXPECT_EQ(list, (std::vector<int>{10, 20}));
}

TEST(ListExtensionsTest, CopyAndForeach) {
  std::vector<int> list = {1, 2, 3};
  std::vector<int> copy = NuvCopy(list);
  // Each element is replaced by the function's result; the copy taken before keeps its values.
  NuvForeach(list, [](int v) { return v * 10; });
  EXPECT_EQ(list, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(copy, (std::vector<int>{1, 2, 3}));
  const ListAction<int> negate = [](int v) { return -v; };
  NuvForeach(copy, negate);
  EXPECT_EQ(copy, (std::vector<int>{-1, -2, -3}));
}

TEST(ListExtensionsTest, IndicesOutsideTheListThrow) {
  std::vector<int> empty;
  EXPECT_THROW(NuvLast(empty), NuvakLib::FoundationException);
  EXPECT_THROW(NuvRemoveLast(empty), NuvakLib::FoundationException);
  // An empty list has no index to clamp to.
  EXPECT_THROW(NuvGetClamped(empty, 0), NuvakLib::FoundationException);
  std::vector<int> list = {1};
  // Offset 1 would be index -1 in a list of one.
  EXPECT_THROW(NuvFromEnd(list, 1), NuvakLib::FoundationException);
  EXPECT_THROW(NuvFromEnd(list, -1), NuvakLib::FoundationException);
}

}  // namespace
