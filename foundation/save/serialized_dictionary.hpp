#pragma once
// A hash map that enumerates its pairs in the order of first insertion, as the
// save file stores them: an object {"keys": [...], "values": [...]}.
//
// References to stored values stay valid while pairs are added (the live lists
// and nested maps of a save file rely on this) until the map is destroyed or
// assigned.

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>

#include "foundation/foundation_exception.hpp"

namespace Nuvak::NuvakLib::DataStructures {

template <class K, class V>
class SerializedDictionary {
 public:
  using Pair = std::pair<K, V>;
  using const_iterator = typename std::deque<Pair>::const_iterator;

  /// The value under key; a default value is added first when the key is absent.
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    return Insert(key, V{});
  }

  /// The value under key; throws NuvakLib::FoundationException when the key is absent.
  const V& operator[](const K& key) const {
    if (const V* found = Find(key)) return *found;
    throw ::NuvakLib::FoundationException("SerializedDictionary: key not found");
  }

  /// Adds a new pair; throws NuvakLib::FoundationException when the key is present.
  void Add(const K& key, V value) {
    if (ContainsKey(key))
      throw ::NuvakLib::FoundationException("SerializedDictionary::Add: the key is already present");
    Insert(key, std::move(value));
  }

  bool ContainsKey(const K& key) const { return index.find(key) != index.end(); }

  /// The stored value, or null.
  V* Find(const K& key) {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &entries[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &entries[it->second].second;
  }

  std::int32_t Count() const { return static_cast<std::int32_t>(entries.size()); }

  /// Pairs in insertion order.
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }

 private:
  V& Insert(const K& key, V value) {
    index.emplace(key, entries.size());
    return entries.emplace_back(key, std::move(value)).second;
  }

  std::deque<Pair> entries;
  std::unordered_map<K, std::size_t> index;
};

}  // namespace Nuvak::NuvakLib::DataStructures
