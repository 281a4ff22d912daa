#pragma once
// The connectivity component of a building root. Initializing it (at its
// start) builds one cluster of every fragment (the direct children with a rigid
// component), linked where fragments touch (the shared-face test within
// `expand`).
//
// Checks: after any fragment of the building activates, the next frame update
// runs one connectivity check (see connectivity_check.hpp): activated fragments
// leave the building's cluster, hooked fragments lose their links, fragments
// without neighbours are cut loose and activate (by connectivity), and groups
// that split off become falling clusters, listed in tempChildClusters (with
// clusterize off their fragments activate instead). Checks stop for good once
// the building's cluster is empty; falling clusters then break on their own
// when `demolishable` is on.

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/demolition/cluster.hpp"
#include "platform/demolition/shard_graph.hpp"

namespace plat {

class Collider;
class DemolitionRigid;

class DemolitionConnectivity : public Script {
 public:
  enum class ConnectivityType {
    ByTriangles,  // neighbours share faces (within expand)
  };

  ConnectivityType type = ConnectivityType::ByTriangles;
  float expand = 0.0f;
  /// Split-off clusters break on impact.
  bool demolishable = false;
  /// Split-off groups fall as clusters; off, their fragments activate one by one.
  bool clusterize = true;

  /// The rigid components of the building's fragments, in child order.
  std::vector<Ref<DemolitionRigid>> rigidList;
  /// The number of fragments in the cluster when it was built.
  int initShardAmount = 0;
  /// Colliders that anchored hooks have caught: cut loose at the next check.
  std::vector<Ref<Collider>> hookedCols;
  /// The clusters split off so far; never cleared.
  std::vector<std::shared_ptr<Cluster>> tempChildClusters;

  DemolitionConnectivity() = default;
  /// Settings only: a clone builds its own cluster when it starts.
  DemolitionConnectivity(const DemolitionConnectivity& other);

  /// Builds the cluster; runs once (at start, or earlier when called).
  void initialize();
  bool initialized() const { return initialized_; }
  /// A check runs at the next frame update (nothing once checks have stopped).
  void requestCheck();
  bool checkRequested() const { return checkRequested_; }
  /// Checks have stopped for good: the building's cluster is empty.
  bool checksStopped() const { return stopped_; }
  /// The fragments the building's own cluster still holds, as rigidList indices.
  const std::vector<int>& buildingCluster() const { return cluster_; }
  const ShardGraph& graph() const { return graph_; }
  /// The fragment's index in rigidList, else -1.
  int indexOf(const DemolitionRigid& shard) const;

  template <class V>
  void fields(V& v) {
    v("type", type);
    v("expand", expand);
    v("demolishable", demolishable);
    v("clusterize", clusterize);
  }

  friend std::span<const std::string_view> fieldEnumNames(ConnectivityType) {
    static constexpr std::array<std::string_view, 1> names = {"ByTriangles"};
    return names;
  }

 protected:
  base::Enumerator start() override;
  void update() override;

 private:
  void runCheck();
  std::vector<int> hookedShards();

  bool initialized_ = false;
  bool checkRequested_ = false;
  bool stopped_ = false;
  ShardGraph graph_;
  std::vector<int> cluster_;
  std::unordered_map<int, int> indexByObject_;
  std::size_t hookedValidated_ = 0;
};

}  // namespace plat
