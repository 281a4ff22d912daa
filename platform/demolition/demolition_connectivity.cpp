/*
 * Splits a building into falling parts as its fragments break away. Initialization gives each
 * fragment an index that the rigid list, the graph, the cluster and the object map all share, so
 * none of them may be reordered alone. An activated fragment requests a check, which only raises a
 * flag; the next update then runs one check over the state of all fragments at that moment. Its
 * result is carried out afterwards, by activating fragments or by handing whole groups to falling
 * clusters.
 */
#include "platform/demolition/demolition_connectivity.hpp"

#include <numeric>

#include "base/log.hpp"
#include "platform/demolition/connectivity_check.hpp"
#include "platform/demolition/demolition_cluster.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/fragment_links.hpp"
#include "platform/demolition/mesh_solid.hpp"
#include "platform/physics/mesh_collider.hpp"

namespace plat {

namespace {

// The fragment's solid in world space, from its collider's hull.
ConvexPolyhedron worldSolid(const DemolitionRigid& shard) {
  const MeshCollider* collider = shard.getComponent<MeshCollider>();
  // Without a collider the solid is empty, but the caller still stores it, so the fragment keeps
  // its index.
  if (collider == nullptr) return {};
  const Matrix4x4& m = shard.transform().localToWorldMatrix();
  std::vector<detail::Vec3d> points;
  points.reserve(collider->vertices().size());
  for (const Vector3& v : collider->vertices()) {
    const Vector3 w = m.multiplyPoint3x4(v);
    points.push_back({w.x, w.y, w.z});
  }
  return makeMeshSolid(points, collider->triangles()).solid;
}

}  // namespace

DemolitionConnectivity::DemolitionConnectivity(const DemolitionConnectivity& other)
    : Script(other),
      type(other.type),
      expand(other.expand),
      demolishable(other.demolishable),
      clusterize(other.clusterize) {}

void DemolitionConnectivity::initialize() {
  if (initialized_) return;
  initialized_ = true;
  rigidList.clear();
  indexByObject_.clear();
  std::vector<ConvexPolyhedron> solids;
  for (int i = 0; i < transform().childCount(); ++i) {
    GameObject& child = transform().getChild(i).gameObject();
    auto* shard = child.getComponent<DemolitionRigid>();
    if (shard == nullptr || shard->objectType != DemolitionRigid::ObjectType::Mesh) continue;
    // The size before the append is the index the fragment is about to get: 0 for the first one.
    indexByObject_[child.instanceId()] = static_cast<int>(rigidList.size());
    rigidList.emplace_back(shard);
    // Pushed in step with rigidList, because the pairs found among these solids become links
    // between rigidList indices.
    solids.push_back(worldSolid(*shard));
  }
  const int count = static_cast<int>(rigidList.size());
  graph_ = ShardGraph(count, touchingPairs(solids, expand));
  cluster_.resize(count);
  // The building starts whole: three fragments give {0, 1, 2}.
  std::iota(cluster_.begin(), cluster_.end(), 0);
  initShardAmount = count;
}

int DemolitionConnectivity::indexOf(const DemolitionRigid& shard) const {
  auto it = indexByObject_.find(shard.gameObject().instanceId());
  return it == indexByObject_.end() ? -1 : it->second;
}

void DemolitionConnectivity::requestCheck() {
  if (!stopped_) checkRequested_ = true;
}

base::Enumerator DemolitionConnectivity::start() {
  initialize();
  return {};
}

void DemolitionConnectivity::update() {
  if (checkRequested_) runCheck();
}

std::vector<int> DemolitionConnectivity::hookedShards() {
  std::vector<int> shards;
  for (std::size_t i = 0; i < hookedCols.size(); ++i) {
    const Collider* collider = hookedCols[i].get();
    int index = -1;
    if (collider != nullptr) {
      auto it = indexByObject_.find(collider->gameObject().instanceId());
      if (it != indexByObject_.end()) index = it->second;
    }
    if (index >= 0) {
      shards.push_back(index);
    } else if (i >= hookedValidated_) {
      // Only entries added since the last check are reported. After a check over two entries, a
      // bad third one at index 2 is logged once and passed over silently from then on.
      base::Log::error("[DemolitionConnectivity] " + name() + ": hooked collider " +
                       (collider != nullptr ? collider->name() : std::string("(destroyed)")) +
                       " belongs to no fragment of the building; ignored");
    }
  }
  hookedValidated_ = hookedCols.size();
  return shards;
}

void DemolitionConnectivity::runCheck() {
  // Lowered before the activations below, so that a request they raise survives until the next
  // update.
  checkRequested_ = false;
  if (stopped_ || !initialized_) return;
  const std::size_t count = rigidList.size();
  std::vector<bool> activated(count), unyielding(count);
  for (std::size_t i = 0; i < count; ++i) {
    const DemolitionRigid* shard = rigidList[i].get();
    // A destroyed fragment, or one already in a falling cluster, counts as activated, since it no
    // longer belongs to the standing building.
    activated[i] = shard == nullptr || shard->activation.activated || shard->cluster() != nullptr;
    unyielding[i] = shard != nullptr && shard->activation.unyielding;
  }
  const ConnectivityCheckResult result =
      runConnectivityCheck(graph_, cluster_, activated, hookedShards(), unyielding);
  // Stopping first: the activations below ask for checks that are no longer needed.
  if (cluster_.empty()) stopped_ = true;
  for (int index : result.loose) {
    DemolitionRigid* shard = rigidList[index].get();
    // A loose fragment without byConnectivity is not activated here.
    if (shard != nullptr && shard->activation.byConnectivity) shard->activate();
  }
  for (const auto& group : result.childClusters) {
    if (clusterize) {
      DemolitionCluster::create(*this, group);
      continue;
    }
    for (int index : group) {
      DemolitionRigid* shard = rigidList[index].get();
      if (shard != nullptr && shard->activation.byConnectivity) shard->activate();
    }
  }
}

}  // namespace plat
