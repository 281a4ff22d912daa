/*
 * Takes a cluster apart on the shard graph: members are filtered first, then those without a
 * neighbour among the members are set aside, and the rest is split into groups that stay or leave.
 * Both the graph and the cluster list are changed in place, so a link cut here stays cut for later
 * calls. Activated members are dropped without appearing in the result.
 */
#include "platform/demolition/connectivity_check.hpp"

#include <algorithm>

namespace plat {

namespace {

// An index outside the vector reads as false, so a flag vector may be shorter than the graph.
bool flag(const std::vector<bool>& flags, int i) {
  return i >= 0 && i < static_cast<int>(flags.size()) && flags[i];
}

}  // namespace

ConnectivityCheckResult runConnectivityCheck(ShardGraph& graph, std::vector<int>& cluster,
                                             const std::vector<bool>& activated,
                                             const std::vector<int>& hooked,
                                             const std::vector<bool>& unyielding) {
  ConnectivityCheckResult result;
  std::erase_if(cluster, [&](int shard) { return flag(activated, shard); });
  for (int shard : hooked) {
    if (shard >= 0 && shard < graph.size()) graph.unlink(shard);
  }

  std::vector<bool> member(graph.size(), false);
  // The index is not checked here: every member still in the cluster must lie in 0 to graph.size()
  // - 1.
  for (int shard : cluster) member[shard] = true;
  auto hasNeighbourInCluster = [&](int shard) {
    const auto& n = graph.neighbours(shard);
    return std::any_of(n.begin(), n.end(), [&](int other) { return member[other]; });
  };
  std::vector<int> rest;
  for (int shard : cluster) (hasNeighbourInCluster(shard) ? rest : result.loose).push_back(shard);
  // A loose fragment's remaining links point out of the cluster; they go with it.
  for (int shard : result.loose) graph.unlink(shard);

  std::vector<std::vector<int>> groups = graph.groups(rest);
  auto held = [&](const std::vector<int>& g) {
    return std::any_of(g.begin(), g.end(), [&](int s) { return flag(unyielding, s); });
  };
  cluster.clear();
  if (groups.size() == 1) {
    if (held(groups[0])) {
      cluster = std::move(groups[0]);
    } else {
      result.childClusters.push_back(std::move(groups[0]));
    }
    return result;
  }
  // With unheld groups of 5, 2 and 2 fragments, the second stays for now and the first and third
  // split off.
  std::size_t stays = 0;
  for (std::size_t g = 1; g < groups.size(); ++g) {
    if (groups[g].size() < groups[stays].size()) stays = g;
  }
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g == stays || held(groups[g])) {
      cluster.insert(cluster.end(), groups[g].begin(), groups[g].end());
    } else {
      result.childClusters.push_back(std::move(groups[g]));
    }
  }
  // A held group would have made the cluster held, so only the single smallest group reaches the
  // repeat, which then ends in the one-group branch above. The hooked list is empty there because
  // those links are already gone.
  if (cluster.empty() || held(cluster)) return result;
  // Nothing holds what stayed: checked again at once, it is one group and splits off
  // too, rather than hanging in the air until some later activation asks for a check.
  ConnectivityCheckResult again = runConnectivityCheck(graph, cluster, activated, {}, unyielding);
  result.loose.insert(result.loose.end(), again.loose.begin(), again.loose.end());
  for (auto& group : again.childClusters) result.childClusters.push_back(std::move(group));
  return result;
}

}  // namespace plat
