#pragma once
// Contacts between a convex hull and another convex shape: Bullet's GJK contact
// test, done only when the pair may touch. Each pair keeps the separating axis
// of its last test; while the shapes' outer surfaces stay farther apart along it
// than the contact threshold, no contact can be made or kept, and the pair only
// refreshes its old points, as the full test would. Resting rubble has many such
// near pairs, and each full test costs some twenty support searches.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletDynamicsCommon.h>

namespace plat::detail {

class HullPairAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  /// Makes the algorithm for the shape pairs it is registered for.
  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;
    btGjkEpaPenetrationDepthSolver depthSolver;
  };

  HullPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                    const btCollisionObjectWrapper* b, btConvexPenetrationDepthSolver& depthSolver);
  ~HullPairAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1.0f;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

 private:
  btConvexPenetrationDepthSolver& depthSolver_;
  btPersistentManifold* manifold_ = nullptr;
  // From the last test: the direction from b towards a, or zero when unknown.
  btVector3 axis_{0, 0, 0};
};

}  // namespace plat::detail
