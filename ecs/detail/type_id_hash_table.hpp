#pragma once
// Type identity to dense id: chained buckets, the chain kept in insertion order.

#include <cstdint>
#include <typeindex>
#include <vector>

namespace Nuvak::Ecs {

class TypeIdHashTable {
 public:
  struct Node {
    std::type_index type;
    std::int32_t id;
  };

  explicit TypeIdHashTable(int nBuckets) : buckets(static_cast<std::size_t>(nBuckets < 1 ? 1 : nBuckets)) {}

  void Add(std::type_index type, std::int32_t id) { buckets[Bucket(type)].push_back({type, id}); }

  /// The id of the type; -1 when it was never added.
  std::int32_t GetId(std::type_index type) const {
    for (const Node& node : buckets[Bucket(type)])
      if (node.type == type) return node.id;
    return -1;
  }

 private:
  std::size_t Bucket(std::type_index type) const { return type.hash_code() % buckets.size(); }

  std::vector<std::vector<Node>> buckets;
};

}  // namespace Nuvak::Ecs
