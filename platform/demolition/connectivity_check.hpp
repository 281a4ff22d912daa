#pragma once
// One connectivity check of a building's cluster, on fragment indices:
//  1. activated fragments leave the cluster;
//  2. every link of a hooked fragment is removed, and links to fragments left
//     without neighbours go too;
//  3. fragments without a neighbour in the cluster leave it as loose fragments;
//  4. the rest splits into connected groups. One group stays in the cluster
//     only when an unyielding fragment holds it; otherwise it splits off whole.
//     Of several groups the smallest stays (the first of equal ones) and the
//     others split off, except those an unyielding fragment holds, which rejoin.
//     The smallest, because the fragments that stay are counted neither as
//     loose nor as split off until a later check: the destruction percentage
//     (100 minus the share held in split-off clusters) is then off by as few
//     fragments as possible.
//  5. when no unyielding fragment holds what stayed, it is checked again at
//     once: it is one group, so it splits off as well (last in the list), and
//     the cluster is left empty.

#include <vector>

#include "platform/demolition/shard_graph.hpp"

namespace plat {

struct ConnectivityCheckResult {
  /// Fragments cut loose, in cluster order: the caller activates them.
  std::vector<int> loose;
  /// Groups split off the cluster, in the order of their first fragment (then the
  /// group of a check made again at once).
  std::vector<std::vector<int>> childClusters;
};

/// `cluster` is updated to the fragments that stay. `activated` and
/// `unyielding` are indexed by fragment; `hooked` lists hooked fragments.
ConnectivityCheckResult runConnectivityCheck(ShardGraph& graph, std::vector<int>& cluster,
                                             const std::vector<bool>& activated,
                                             const std::vector<int>& hooked,
                                             const std::vector<bool>& unyielding);

}  // namespace plat
