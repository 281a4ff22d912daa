/*
 * At each physics step, sorts the fragments inside a sphere into those standing free, which are
 * activated, and those in falling clusters, which are broken out with one call per cluster.
 * Everything is collected before anything is changed, since both actions alter the fragments being
 * examined.
 */
#include "platform/demolition/demolition_activator.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/demolition/demolition_cluster.hpp"
#include "platform/demolition/demolition_connectivity.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"

namespace plat {

void DemolitionActivator::fixedUpdate() {
  if (radius <= 0.0f) return;
  std::vector<Ref<DemolitionRigid>> toActivate;
  // In the order met, so that a run repeats.
  std::vector<std::pair<Ref<DemolitionCluster>, std::vector<int>>> toBreak;
  for (const Ref<Collider>& hit : Physics::overlapSphere(transform().position(), radius)) {
    const Collider* collider = hit.get();
    DemolitionRigid* shard = collider != nullptr ? collider->getComponent<DemolitionRigid>() : nullptr;
    if (shard == nullptr || shard->objectType != DemolitionRigid::ObjectType::Mesh ||
        shard->activation.activated)
      continue;
    if (DemolitionCluster* cluster = shard->cluster()) {
      const DemolitionRigid* root = shard->root();
      const auto* owner = root != nullptr ? root->getComponent<DemolitionConnectivity>() : nullptr;
      // A clustered fragment is skipped, not activated alone, when clusters may not be broken or
      // its building has no connectivity to give its index.
      if (!demolishCluster || owner == nullptr) continue;
      auto it = std::find_if(toBreak.begin(), toBreak.end(),
                             [&](const auto& e) { return e.first.get() == cluster; });
      if (it == toBreak.end()) it = toBreak.insert(toBreak.end(), {Ref<DemolitionCluster>(cluster), {}});
      // Gathering all indices of a cluster makes it regroup once, not once per fragment.
      it->second.push_back(owner->indexOf(*shard));
    } else {
      toActivate.emplace_back(shard);
    }
  }
  for (const auto& [cluster, shards] : toBreak) {
    // The references are tested again here because earlier breaks and activations may have removed
    // objects.
    if (cluster) cluster->breakShards(shards);
  }
  for (const auto& shard : toActivate) {
    if (shard) shard->activate();
  }
}

}  // namespace plat
