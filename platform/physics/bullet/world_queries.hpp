/*
 * Runs each query through a small callback object that Bullet calls with candidate hits. The
 * callback turns the hit object into its CollisionProxy, picks the collider by compound child
 * index and hands it to the caller's functor. Rays and sweeps keep the nearest accepted hit and
 * copy it to out at the end; overlaps keep nothing and pass touching colliders on straight away.
 * The functors are held by reference, so a callback must not outlive the query function that made
 * it.
 */
#pragma once
// Ray, sweep and overlap tests on a Bullet world, reported per collider: the
// caller's accept(proxy, collider) picks which colliders count (layer mask,
// exclusions), and compound children are told apart.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/collision_proxy.hpp"

namespace plat::bullet {

struct QueryHit {
  const CollisionProxy* proxy = nullptr;
  Collider* collider = nullptr;
  btVector3 point;
  btVector3 normal;
  float fraction = 1.0f;
};

namespace detail {

// Bullet marks a hit on a compound child with shape part -1 and puts the child's index in the
// triangle field: part -1, index 2 gives 2. A mesh hit (part 0, triangle 2) gives -1, as its
// triangle number names no child.
inline int childIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info != nullptr && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
}

inline const CollisionProxy* proxyOfHandle(const btBroadphaseProxy* handle) {
  return proxyOf(static_cast<const btCollisionObject*>(handle->m_clientObject));
}

template <class Accept>
struct ClosestRay : btCollisionWorld::RayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, Accept& accept) : from(from), to(to), accept(accept) {}
  // Replaces Bullet's own group and mask test. Objects without a proxy are dropped here, which is
  // why addSingleResult uses proxy unchecked.
  bool needsCollision(btBroadphaseProxy* handle) const override { return proxyOfHandle(handle) != nullptr; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const CollisionProxy* proxy = proxyOf(r.m_collisionObject);
    Collider* collider = proxy->part(childIndex(r.m_localShapeInfo));
    // Returning the old fraction leaves the ray at its present length, so a refused collider does
    // not hide one behind it.
    if (collider == nullptr || !accept(*proxy, *collider)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    // hasHit() tests this base-class member, so rayClosest would report a miss without it.
    m_collisionObject = r.m_collisionObject;
    hit.proxy = proxy;
    hit.collider = collider;
    hit.fraction = r.m_hitFraction;
    hit.normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hit.point.setInterpolate3(from, to, r.m_hitFraction);
    return r.m_hitFraction;
  }
  btVector3 from;
  btVector3 to;
  Accept& accept;
  QueryHit hit;
};

template <class Accept>
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
  explicit ClosestSweep(Accept& accept) : accept(accept) {}
  bool needsCollision(btBroadphaseProxy* handle) const override { return proxyOfHandle(handle) != nullptr; }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const CollisionProxy* proxy = proxyOf(r.m_hitCollisionObject);
    Collider* collider = proxy->part(childIndex(r.m_localShapeInfo));
    // The functor also gets the fraction here, so it can refuse by distance along the sweep.
    if (collider == nullptr || !accept(*proxy, *collider, r.m_hitFraction)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit.proxy = proxy;
    hit.collider = collider;
    hit.fraction = r.m_hitFraction;
    hit.normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Interpolating between from and to, as the ray does, would give the moving shape's origin
    // instead of the place of touch.
    hit.point = r.m_hitPointLocal;
    found = true;
    return r.m_hitFraction;
  }
  Accept& accept;
  QueryHit hit;
  bool found = false;
};

template <class Visit>
struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject& probe, Visit& visit) : probe(probe), visit(visit) {}
  bool needsCollision(btBroadphaseProxy* handle) const override { return proxyOfHandle(handle) != nullptr; }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    // Touching counts; points that Bullet keeps ahead of contact do not.
    if (cp.getDistance() > 0.0f) return 0.0f;
    // The probe can be on either side of the pair, so the other object and its child index are
    // picked by comparing addresses.
    const bool probeIsA = a->getCollisionObject() == &probe;
    const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
    const CollisionProxy* proxy = proxyOf(other);
    if (proxy == nullptr) return 0.0f;
    if (Collider* collider = proxy->part(probeIsA ? indexB : indexA)) visit(*proxy, *collider);
    return 0.0f;
  }
  const btCollisionObject& probe;
  Visit& visit;
};

}  // namespace detail

/// The nearest accepted collider along from-to; accept(proxy, collider) -> bool.
template <class Accept>
bool rayClosest(const btCollisionWorld& world, const btVector3& from, const btVector3& to, Accept accept,
                QueryHit& out) {
  detail::ClosestRay<Accept> callback(from, to, accept);
  world.rayTest(from, to, callback);
  if (!callback.hasHit()) return false;
  out = callback.hit;
  return true;
}

/// The nearest accepted collider that the shape meets moving from-to;
/// accept(proxy, collider, fraction) -> bool.
template <class Accept>
bool sweepClosest(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from,
                  const btTransform& to, Accept accept, QueryHit& out) {
  detail::ClosestSweep<Accept> callback(accept);
  world.convexSweepTest(&shape, from, to, callback);
  // Set only by an accepted hit; on a miss out keeps its old value.
  if (!callback.found) return false;
  out = callback.hit;
  return true;
}

/// visit(proxy, collider) for every touching contact between the probe (not in the
/// world) and the world's colliders; a collider can be visited more than once.
template <class Visit>
void forEachOverlap(btCollisionWorld& world, btCollisionObject& probe, Visit visit) {
  detail::Overlaps<Visit> callback(probe, visit);
  world.contactTest(&probe, callback);
}

}  // namespace plat::bullet
