#pragma once
// The Bullet dynamics world with its collision set-up: a pair filter that asks
// CollisionProxy::pairWanted under the layer matrix, ordered pair processing
// (so one scene stepped twice gives the same result), and a step of exactly
// the given time.

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/math/vector3.hpp"
#include "platform/physics/collision_matrix.hpp"
#include "platform/physics/detail/hull_pair_algorithm.hpp"

namespace plat::detail {

class BulletWorld {
 public:
  explicit BulletWorld(const CollisionMatrix& matrix);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& world() { return *world_; }
  const btDiscreteDynamicsWorld& world() const { return *world_; }

  void setGravity(Vector3 gravity);
  /// One step of dt; forces added before it act in it and are cleared after it.
  void step(float dt);
  /// Drops the object's pairs and finds them again under the present filter.
  void refilter(btCollisionObject& object);

 private:
  struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const CollisionMatrix& matrix) : matrix(matrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    const CollisionMatrix& matrix;
  };

  PairFilter filter_;
  // Before the dispatcher, which uses it.
  HullPairAlgorithm::CreateFunc hullPairs_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace plat::detail
