#pragma once
// Neighbour links between the fragments of one building, by fragment index.
// Links are symmetric: a links b exactly when b links a.

#include <utility>
#include <vector>

namespace plat {

class ShardGraph {
 public:
  ShardGraph() = default;
  /// `count` fragments linked by the given pairs (out-of-range or self pairs are ignored).
  ShardGraph(int count, const std::vector<std::pair<int, int>>& links);

  int size() const { return static_cast<int>(neighbours_.size()); }
  /// The shard's neighbours in increasing order.
  const std::vector<int>& neighbours(int shard) const { return neighbours_.at(shard); }
  bool linked(int a, int b) const;
  /// Removes every link of the shard, both ways.
  void unlink(int shard);

  /// The connected groups among `members` (links to other shards do not
  /// count); each group lists its shards in `members` order, and the groups
  /// come in the order of their first member.
  std::vector<std::vector<int>> groups(const std::vector<int>& members) const;

 private:
  std::vector<std::vector<int>> neighbours_;
};

}  // namespace plat
