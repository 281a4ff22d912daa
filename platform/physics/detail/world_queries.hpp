#pragma once
// Ray, sweep and overlap tests on a Bullet world, reported per collider: the
// caller's accept(proxy, collider) picks which colliders count (layer mask,
// exclusions), and compound children are told apart.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics/detail/collider_record.hpp"
#include "platform/physics/detail/collision_proxy.hpp"
#include "platform/physics/detail/hull_shape.hpp"

namespace plat::detail {

struct QueryHit {
  const CollisionProxy* proxy = nullptr;
  Collider* collider = nullptr;
  btVector3 point;
  btVector3 normal;
  float fraction = 1.0f;
};

namespace queries {

inline int childIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info != nullptr && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
}

inline const CollisionProxy* proxyOfHandle(const btBroadphaseProxy* handle) {
  return proxyOf(static_cast<const btCollisionObject*>(handle->m_clientObject));
}

// Where a ray from a to b (shape space) first enters a shape: the fraction along it
// and the entry normal. False when it misses or starts inside. Exact for boxes,
// spheres, capsules and hulls; other shapes (triangle meshes) go through Bullet's own test.
inline bool enterBox(const btBoxShape& box, const btVector3& a, const btVector3& b, float& t, btVector3& n) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btVector3 d = b - a;
  float enter = 0.0f;
  float exit = 1.0f;
  int axis = -1;
  float side = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      if (a[i] < -half[i] || a[i] > half[i]) return false;
      continue;
    }
    float t0 = (-half[i] - a[i]) / d[i];
    float t1 = (half[i] - a[i]) / d[i];
    float s = -1.0f;
    if (t0 > t1) std::swap(t0, t1), s = 1.0f;
    if (t0 > enter) enter = t0, axis = i, side = s;
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  if (axis < 0) return false;
  t = enter;
  n.setZero();
  n[axis] = side;
  return true;
}

inline bool enterSphere(float radius, const btVector3& a, const btVector3& b, float& t, btVector3& n) {
  const btVector3 d = b - a;
  const float qa = d.dot(d);
  const float qb = a.dot(d);
  const float qc = a.dot(a) - radius * radius;
  if (qc < 0.0f || qa == 0.0f) return false;
  const float disc = qb * qb - qa * qc;
  if (disc < 0.0f) return false;
  const float root = (-qb - std::sqrt(disc)) / qa;
  if (root < 0.0f || root > 1.0f) return false;
  t = root;
  n = (a + d * root).normalized();
  return true;
}

inline bool enterCapsule(const btCapsuleShape& capsule, const btVector3& a, const btVector3& b, float& t,
                         btVector3& n) {
  const int up = capsule.getUpAxis();
  const float half = capsule.getHalfHeight();
  const float radius = capsule.getRadius();
  btVector3 axis(0, 0, 0);
  axis[up] = 1.0f;
  // Inside (within the radius of the core segment): no entry.
  const float along = std::clamp(a[up], -half, half);
  if ((a - axis * along).length2() < radius * radius) return false;
  bool entered = false;
  t = 1.0f;
  // The side: a cylinder about the axis, between the cap centres.
  const btVector3 d = b - a;
  const btVector3 dp = d - axis * d[up];
  const btVector3 ap = a - axis * a[up];
  const float qa = dp.dot(dp);
  if (qa > 0.0f) {
    const float qb = ap.dot(dp);
    const float disc = qb * qb - qa * (ap.dot(ap) - radius * radius);
    if (disc >= 0.0f) {
      const float root = (-qb - std::sqrt(disc)) / qa;
      const float h = a[up] + d[up] * root;
      if (root >= 0.0f && root <= 1.0f && h >= -half && h <= half) {
        t = root;
        n = (ap + dp * root).normalized();
        entered = true;
      }
    }
  }
  // The caps: spheres at both ends.
  for (float end : {-half, half}) {
    float capT;
    btVector3 capN;
    if (enterSphere(radius, a - axis * end, b - axis * end, capT, capN) && (!entered || capT < t)) {
      t = capT;
      n = capN;
      entered = true;
    }
  }
  return entered;
}

// The hull's outer face planes.
inline bool enterHull(const HullShape& hull, const btVector3& a, const btVector3& b, float& t, btVector3& n) {
  const btAlignedObjectArray<btVector3>& planes = hull.outerPlanes();
  const btVector3 d = b - a;
  float enter = 0.0f;
  float exit = 1.0f;
  bool entered = false;
  for (int i = 0; i < planes.size(); ++i) {
    const btVector3& plane = planes[i];
    const float dist = plane.dot(a) + plane[3];
    const float denom = plane.dot(d);
    if (denom == 0.0f) {
      if (dist > 0.0f) return false;
      continue;
    }
    const float at = -dist / denom;
    if (denom < 0.0f) {
      if (at > enter) enter = at, n = plane, entered = true;
    } else {
      exit = std::min(exit, at);
    }
    if (enter > exit) return false;
  }
  if (!entered) return false;
  n[3] = 0.0f;
  t = enter;
  return true;
}

template <class Accept>
struct ClosestRay {
  ClosestRay(const btVector3& from, const btVector3& to, Accept& accept)
      : from(from), to(to), accept(accept) {}

  void process(const btBroadphaseProxy* handle) {
    const auto* object = static_cast<const btCollisionObject*>(handle->m_clientObject);
    const CollisionProxy* proxy = proxyOf(object);
    if (proxy == nullptr) return;
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        test(*object, *proxy, i, *compound->getChildShape(i),
             object->getWorldTransform() * compound->getChildTransform(i));
    } else {
      test(*object, *proxy, -1, *shape, object->getWorldTransform());
    }
  }

  void test(const btCollisionObject& object, const CollisionProxy& proxy, int child,
            const btCollisionShape& shape, const btTransform& pose) {
    ColliderRecord* record = proxy.part(child);
    if (record == nullptr || !accept(proxy, record->collider)) return;
    const btTransform inverse = pose.inverse();
    const btVector3 a = inverse * from;
    const btVector3 b = inverse * to;
    float t = 1.0f;
    btVector3 n;
    bool entered = false;
    switch (shape.getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        entered = enterBox(static_cast<const btBoxShape&>(shape), a, b, t, n);
        break;
      case SPHERE_SHAPE_PROXYTYPE:
        entered = enterSphere(static_cast<const btSphereShape&>(shape).getRadius(), a, b, t, n);
        break;
      case CAPSULE_SHAPE_PROXYTYPE:
        entered = enterCapsule(static_cast<const btCapsuleShape&>(shape), a, b, t, n);
        break;
      case CONVEX_HULL_SHAPE_PROXYTYPE:
        // Every hull of a collider is a HullShape (see ColliderShape::make).
        if (const auto& hull = static_cast<const HullShape&>(shape); hull.outerPlanes().size() > 0) {
          entered = enterHull(hull, a, b, t, n);
          break;
        }
        [[fallthrough]];
      default: {
        btCollisionWorld::ClosestRayResultCallback bullet(from, to);
        bullet.m_closestHitFraction = hit.fraction;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(&object), &shape, pose, bullet);
        if (!bullet.hasHit()) return;
        t = bullet.m_closestHitFraction;
        n = pose.getBasis().inverse() * bullet.m_hitNormalWorld;
        entered = true;
      }
    }
    if (!entered || t >= hit.fraction) return;
    hit.proxy = &proxy;
    hit.collider = &record->collider;
    hit.fraction = t;
    hit.normal = pose.getBasis() * n;
    hit.point.setInterpolate3(from, to, t);
    found = true;
  }

  btVector3 from;
  btVector3 to;
  Accept& accept;
  QueryHit hit;
  bool found = false;
};

// Visits the broadphase leaves whose boxes the segment from + t d (t in [0, best])
// crosses, nearest first where it can, and skips boxes beyond the best hit so far.
template <class Ray>
void traverse(const btDbvt& tree, const btVector3& from, const btVector3& inverse, Ray& ray) {
  if (tree.m_root == nullptr) return;
  struct Entry {
    const btDbvtNode* node;
    float t;
  };
  static thread_local std::vector<Entry> stack;
  // Where the segment enters the node's box, or 2 when it misses it.
  auto enter = [&](const btDbvtNode* node) {
    float t0 = 0.0f;
    float t1 = ray.hit.fraction;
    for (int i = 0; i < 3; ++i) {
      float a = (node->volume.Mins()[i] - from[i]) * inverse[i];
      float b = (node->volume.Maxs()[i] - from[i]) * inverse[i];
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
    }
    return t0 <= t1 ? t0 : 2.0f;
  };
  stack.clear();
  stack.push_back({tree.m_root, enter(tree.m_root)});
  while (!stack.empty()) {
    const Entry e = stack.back();
    stack.pop_back();
    if (e.t > ray.hit.fraction) continue;
    if (e.node->isleaf()) {
      ray.process(static_cast<const btBroadphaseProxy*>(e.node->data));
      continue;
    }
    Entry a{e.node->childs[0], enter(e.node->childs[0])};
    Entry b{e.node->childs[1], enter(e.node->childs[1])};
    // The nearer child goes on top so it is visited first.
    if (a.t > b.t) std::swap(a, b);
    if (b.t <= 1.0f) stack.push_back(b);
    if (a.t <= 1.0f) stack.push_back(a);
  }
}

template <class Accept>
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
  explicit ClosestSweep(Accept& accept) : accept(accept) {}
  bool needsCollision(btBroadphaseProxy* handle) const override { return proxyOfHandle(handle) != nullptr; }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const CollisionProxy* proxy = proxyOf(r.m_hitCollisionObject);
    ColliderRecord* record = proxy->part(childIndex(r.m_localShapeInfo));
    if (record == nullptr || !accept(*proxy, record->collider, r.m_hitFraction)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit.proxy = proxy;
    hit.collider = &record->collider;
    hit.fraction = r.m_hitFraction;
    hit.normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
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
    const bool probeIsA = a->getCollisionObject() == &probe;
    const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
    const CollisionProxy* proxy = proxyOf(other);
    if (proxy == nullptr) return 0.0f;
    if (ColliderRecord* record = proxy->part(probeIsA ? indexB : indexA)) visit(*proxy, record->collider);
    return 0.0f;
  }
  const btCollisionObject& probe;
  Visit& visit;
};

}  // namespace queries

/// The nearest accepted collider along from-to; accept(proxy, collider) -> bool.
template <class Accept>
bool rayClosest(const btCollisionWorld& world, const btVector3& from, const btVector3& to, Accept accept,
                QueryHit& out) {
  queries::ClosestRay<Accept> callback(from, to, accept);
  // The world's broadphase is always a dynamic AABB tree broadphase (see BulletWorld).
  const auto& broadphase = static_cast<const btDbvtBroadphase&>(*world.getBroadphase());
  const btVector3 d = to - from;
  btVector3 inverse;
  for (int i = 0; i < 3; ++i) inverse[i] = d[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / d[i];
  for (const btDbvt& tree : broadphase.m_sets) queries::traverse(tree, from, inverse, callback);
  if (!callback.found) return false;
  out = callback.hit;
  return true;
}

/// The nearest accepted collider that the shape meets moving from-to;
/// accept(proxy, collider, fraction) -> bool.
template <class Accept>
bool sweepClosest(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from,
                  const btTransform& to, Accept accept, QueryHit& out) {
  queries::ClosestSweep<Accept> callback(accept);
  world.convexSweepTest(&shape, from, to, callback);
  if (!callback.found) return false;
  out = callback.hit;
  return true;
}

/// visit(proxy, collider) for every touching contact between the probe (not in the
/// world) and the world's colliders; a collider can be visited more than once.
template <class Visit>
void forEachOverlap(btCollisionWorld& world, btCollisionObject& probe, Visit visit) {
  queries::Overlaps<Visit> callback(probe, visit);
  world.contactTest(&probe, callback);
}

}  // namespace plat::detail
