/*
 * Stores a neighbour list per shard and finds connected parts by flooding through the lists. The
 * constructor makes the lists symmetric, sorted and free of duplicates; unlink keeps them so, and
 * the binary searches depend on it.
 */
#include "platform/demolition/shard_graph.hpp"

#include <algorithm>

namespace plat {

ShardGraph::ShardGraph(int count, const std::vector<std::pair<int, int>>& links)
    : neighbours_(std::max(0, count)) {
  for (const auto& [a, b] : links) {
    if (a == b || a < 0 || b < 0 || a >= size() || b >= size()) continue;
    neighbours_[a].push_back(b);
    neighbours_[b].push_back(a);
  }
  for (auto& list : neighbours_) {
    std::sort(list.begin(), list.end());
    // A link given twice, or as both (1, 2) and (2, 1), leaves one entry on each side.
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
}

bool ShardGraph::linked(int a, int b) const {
  const auto& list = neighbours_.at(a);
  return std::binary_search(list.begin(), list.end(), b);
}

void ShardGraph::unlink(int shard) {
  for (int other : neighbours_.at(shard)) {
    auto& back = neighbours_[other];
    // Symmetry guarantees that the search finds the shard itself. No shard links to itself, so the
    // list being walked is not the one changed.
    back.erase(std::lower_bound(back.begin(), back.end(), shard));
  }
  neighbours_[shard].clear();
}

std::vector<std::vector<int>> ShardGraph::groups(const std::vector<int>& members) const {
  // Position of each member in `members`, -1 for the others.
  std::vector<int> position(neighbours_.size(), -1);
  // An index outside the graph throws here. Members should be distinct, since a repeated shard
  // keeps only its last position.
  for (int i = 0; i < static_cast<int>(members.size()); ++i) position.at(members[i]) = i;
  std::vector<int> groupOf(members.size(), -1);
  std::vector<std::vector<int>> result;
  std::vector<int> stack;
  for (int start = 0; start < static_cast<int>(members.size()); ++start) {
    if (groupOf[start] >= 0) continue;
    const int g = static_cast<int>(result.size());
    std::vector<int> found;
    groupOf[start] = g;
    stack.push_back(start);
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      found.push_back(at);
      for (int n : neighbours_[members[at]]) {
        const int p = position[n];
        if (p >= 0 && groupOf[p] < 0) {
          groupOf[p] = g;
          stack.push_back(p);
        }
      }
    }
    // The flood finds shards in stack order; sorting positions restores the order of members.
    std::sort(found.begin(), found.end());
    std::vector<int> group;
    for (int p : found) group.push_back(members[p]);
    result.push_back(std::move(group));
  }
  return result;
}

}  // namespace plat
