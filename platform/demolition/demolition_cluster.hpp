#pragma once
// A falling cluster: fragments split off a building that fall and collide as
// one body. The cluster object sits under the building root; its fragments are
// its children and its one rigid body is the compound of their colliders (the
// fragments give up their own bodies while they are in it, and joints that held
// one of those bodies hold the cluster's instead).
//
// Breaking: when its building is demolishable, a blow breaks the cluster where
// it lands. A blow on a fragment counts when both the impact speed and the
// speed change its impulse would give that fragment alone exceed the
// fragment's solidity; the struck fragments and those within reach of the
// contact (one fragment size, up to three for harder blows) break away as
// activated fragments. The rest regroups by its links: the largest group stays,
// other groups of two or more become new listed clusters, single fragments
// activate. The listed cluster always holds exactly the fragments still joined.

#include <memory>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/demolition/cluster.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

class DemolitionConnectivity;
class DemolitionRigid;

class DemolitionCluster : public Script {
 public:
  /// A falling cluster of the owner's fragments (rigidList indices), moving as
  /// they moved; its listed cluster is appended to owner.tempChildClusters.
  static DemolitionCluster& create(DemolitionConnectivity& owner, const std::vector<int>& shards);

  DemolitionCluster() = default;
  /// Clusters are made at run time only: a copy is an empty cluster.
  DemolitionCluster(const DemolitionCluster&) : Script() {}

  /// The cluster as listed in the building's tempChildClusters.
  const std::shared_ptr<Cluster>& listed() const { return listed_; }

  /// The fragment breaks away with its own body (not yet activated: the caller
  /// does that); the rest regroups.
  void release(DemolitionRigid& shard);
  /// The given fragments (rigidList indices) break away and activate; the rest
  /// regroups. Indices not in the cluster are ignored.
  void breakShards(const std::vector<int>& shards);
  /// Every fragment breaks away and activates; the cluster ends.
  void demolish();

 protected:
  void onCollisionEnter(const Collision& collision) override;
  void fixedUpdate() override;

 private:
  struct Blow {
    int shard;
    Vector3 point;
    float reach;
  };

  // Frame of the body before a change: fragments leaving keep its motion.
  struct Motion {
    Vector3 velocity;
    Vector3 angularVelocity;
    Vector3 centre;
    Vector3 at(Vector3 point) const { return velocity + Vector3::cross(angularVelocity, point - centre); }
  };

  static DemolitionCluster& make(DemolitionConnectivity& owner, const std::vector<int>& shards,
                                 const Motion& motion);
  Motion motion() const;
  /// The fragment leaves the cluster with its own body.
  void detach(int shard, const Motion& motion);
  void regroup(std::vector<int> remaining, const Motion& motion);
  /// Moves the cluster's origin (its body's centre of mass) to its fragments'
  /// centre of mass, leaving them where they are.
  void recentre();
  void end();

  Ref<DemolitionConnectivity> owner_;
  std::shared_ptr<Cluster> listed_;
  std::vector<int> shards_;
  std::vector<Blow> blows_;
};

}  // namespace plat
