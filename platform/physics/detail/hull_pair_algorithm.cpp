#include "platform/physics/detail/hull_pair_algorithm.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <new>

namespace plat::detail {

namespace {

// Gap between the outer surfaces of a and b along the unit axis (pointing from b
// towards a); the distance between the shapes is at least this.
btScalar gapAlong(const btVector3& axis, const btConvexShape& a, const btTransform& ta,
                  const btConvexShape& b, const btTransform& tb) {
  const btVector3 lowA = ta(a.localGetSupportingVertexWithoutMargin((-axis) * ta.getBasis()));
  const btVector3 highB = tb(b.localGetSupportingVertexWithoutMargin(axis * tb.getBasis()));
  return axis.dot(lowA - highB) - a.getMargin() - b.getMargin();
}

}  // namespace

// The dispatcher's pool holds algorithms of Bullet's own convex pair size.
static_assert(sizeof(HullPairAlgorithm) <= sizeof(btConvexConvexAlgorithm));

btCollisionAlgorithm* HullPairAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(HullPairAlgorithm));
  return new (memory) HullPairAlgorithm(info, a, b, depthSolver);
}

HullPairAlgorithm::HullPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                     const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                     btConvexPenetrationDepthSolver& depthSolver)
    : btActivatingCollisionAlgorithm(info, a, b), depthSolver_(depthSolver) {}

HullPairAlgorithm::~HullPairAlgorithm() {
  if (manifold_ != nullptr) m_dispatcher->releaseManifold(manifold_);
}

void HullPairAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (manifold_ != nullptr) manifolds.push_back(manifold_);
}

void HullPairAlgorithm::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                         const btDispatcherInfo& info, btManifoldResult* result) {
  if (manifold_ == nullptr)
    manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
  result->setPersistentManifold(manifold_);
  const auto& shapeA = *static_cast<const btConvexShape*>(a->getCollisionShape());
  const auto& shapeB = *static_cast<const btConvexShape*>(b->getCollisionShape());
  const btTransform& ta = a->getWorldTransform();
  const btTransform& tb = b->getWorldTransform();
  // Points farther apart than this are neither made nor kept; the small allowance covers
  // the rounding of the gap.
  const btScalar reach = manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
  const btScalar axisLength2 = axis_.length2();
  if (axisLength2 > SIMD_EPSILON &&
      gapAlong(axis_ / btSqrt(axisLength2), shapeA, ta, shapeB, tb) > reach + btScalar(1e-4)) {
    result->refreshContactPoints();
    return;
  }
  // The cores' closest points (the faster of Bullet's two GJK forms, started along the
  // last axis); the contact is between the outer surfaces. Overlapping cores take the
  // full test with its penetration depth.
  btGjkEpaSolver2::sResults closest;
  if (btGjkEpaSolver2::Distance(&shapeA, ta, &shapeB, tb, axis_ * ta.getBasis(), closest)) {
    const btVector3 between = closest.witnesses[0] - closest.witnesses[1];
    const btScalar length = between.length();
    if (length > btScalar(1e-4)) {
      axis_ = between / length;
      result->addContactPoint(axis_, closest.witnesses[1] + axis_ * shapeB.getMargin(),
                              length - shapeA.getMargin() - shapeB.getMargin());
      result->refreshContactPoints();
      return;
    }
  }
  btVoronoiSimplexSolver simplex;
  btGjkPairDetector gjk(&shapeA, &shapeB, &simplex, &depthSolver_);
  btGjkPairDetector::ClosestPointInput input;
  const btScalar range = shapeA.getMargin() + shapeB.getMargin() + reach;
  input.m_maximumDistanceSquared = range * range;
  input.m_transformA = ta;
  input.m_transformB = tb;
  gjk.getClosestPoints(input, *result, info.m_debugDraw);
  axis_ = gjk.getCachedSeparatingAxis();
  result->refreshContactPoints();
}

}  // namespace plat::detail
