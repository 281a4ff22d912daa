#include "platform/physics/detail/bullet_world.hpp"

#include "platform/physics/detail/bullet_convert.hpp"
#include "platform/physics/detail/collision_proxy.hpp"

namespace plat::detail {

namespace {

// Bullet keeps a pair while the broadphase's padded boxes overlap and runs the
// narrow phase on it every step. Each object's own box is already grown by the
// contact threshold on every side, so when those boxes are apart the shapes are
// farther apart than twice it: no contact point can be made, and the old ones
// only need refreshing (which drops them), as the narrow phase would. Pairs with a
// larger threshold (large shapes) and compounds (whose parts Bullet drops itself)
// take the full test.
void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const btBroadphaseProxy& a = *pair.m_pProxy0;
  const btBroadphaseProxy& b = *pair.m_pProxy1;
  const auto* objectA = static_cast<const btCollisionObject*>(a.m_clientObject);
  const auto* objectB = static_cast<const btCollisionObject*>(b.m_clientObject);
  if (!TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax) &&
      !objectA->getCollisionShape()->isCompound() && !objectB->getCollisionShape()->isCompound()) {
    // Pairs Bullet would pass over (both asleep, say) are left as they are.
    if (pair.m_algorithm == nullptr || !dispatcher.needsCollision(objectA, objectB)) return;
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    bool within = true;
    for (int i = 0; i < manifolds.size() && within; ++i)
      within = manifolds[i]->getContactBreakingThreshold() <= gContactBreakingThreshold;
    if (within) {
      for (int i = 0; i < manifolds.size(); ++i) {
        btPersistentManifold& m = *manifolds[i];
        m.refreshContactPoints(m.getBody0()->getWorldTransform(), m.getBody1()->getWorldTransform());
      }
      return;
    }
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto* pa = proxyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
  const auto* pb = proxyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
  if (pa == nullptr || pb == nullptr) return false;
  return CollisionProxy::pairWanted(*pa, *pb, matrix);
}

BulletWorld::BulletWorld(const CollisionMatrix& matrix)
    : filter_(matrix),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  world_->getDispatchInfo().m_deterministicOverlappingPairs = true;
  // Boxes of sleeping and static objects are kept from when they last moved: the scene
  // updates them whenever it moves or teleports one.
  world_->setForceUpdateAllAabbs(false);
  dispatcher_->setNearCallback(&nearCallback);
  for (int other :
       {CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
    dispatcher_->registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, other, &hullPairs_);
    dispatcher_->registerCollisionCreateFunc(other, CONVEX_HULL_SHAPE_PROXYTYPE, &hullPairs_);
  }
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::setGravity(Vector3 gravity) { world_->setGravity(toBt(gravity)); }

void BulletWorld::step(float dt) {
  // No sub-steps: the step is exactly dt.
  world_->stepSimulation(dt, 0, dt);
}

void BulletWorld::refilter(btCollisionObject& object) {
  if (object.getBroadphaseHandle() != nullptr) world_->refreshBroadphaseProxy(&object);
}

}  // namespace plat::detail
