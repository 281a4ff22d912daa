/*
 * Covers insertion order under overwriting, and references to stored values that outlive later
 * insertions.
 */
#include "foundation/save/serialized_dictionary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/foundation_exception.hpp"
#include "foundation/save/serialized_list.hpp"

namespace {

using Nuvak::NuvakLib::DataStructures::SerializedDictionary;
using Nuvak::NuvakLib::DataStructures::SerializedList;

TEST(SerializedDictionaryTest, EnumeratesInFirstInsertionOrder) {
  SerializedDictionary<std::string, int> dic;
  dic["b"] = 1;
  dic.Add("a", 2);
  dic["c"] = 3;
  // Assigning to a present key replaces the value in its old position, so "b" stays first with 4
  // and the count stays 3.
  dic["b"] = 4;
  std::vector<std::string> keys;
  std::vector<int> values;
  for (const auto& [key, value] : dic) {
    keys.push_back(key);
    values.push_back(value);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(values, (std::vector<int>{4, 2, 3}));
  EXPECT_EQ(dic.Count(), 3);
  EXPECT_TRUE(dic.ContainsKey("a"));
  EXPECT_FALSE(dic.ContainsKey("z"));
  EXPECT_EQ(dic.Find("z"), nullptr);
}

TEST(SerializedDictionaryTest, MisuseThrowsAndStoredValuesStayInPlace) {
  SerializedDictionary<int, SerializedList<int>> dic;
  SerializedList<int>& first = dic[1];
  // These 998 insertions would expose storage that relocates its values: `first` is written
  // afterwards and must still refer to the list under key 1.
  for (int i = 2; i < 1000; ++i) dic[i].push_back(i);
  first.push_back(7);
  EXPECT_EQ(dic[1], (SerializedList<int>{7}));
  EXPECT_THROW(dic.Add(1, {}), NuvakLib::FoundationException);
  const auto& view = dic;
  // A const dictionary cannot insert, so a missing key throws here instead of gaining an entry.
  EXPECT_THROW(view[5000], NuvakLib::FoundationException);
  EXPECT_EQ(view[999], (SerializedList<int>{999}));
}

}  // namespace
