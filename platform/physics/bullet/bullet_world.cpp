/*
 * Builds a Bullet dynamics world, filters its pairs and advances it. The broadphase asks
 * PairFilter about each new pair, which looks up both proxies and leaves the decision to
 * CollisionProxy::pairWanted; step then simulates the pairs let through.
 */
#include "platform/physics/bullet/bullet_world.hpp"

#include "platform/physics/bullet/bullet_convert.hpp"
#include "platform/physics/bullet/collision_proxy.hpp"

namespace plat::bullet {

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto* pa = proxyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
  const auto* pb = proxyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
  // An object without a proxy pairs with nothing.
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
  // Bullet keeps this raw pointer, so filter_ must stay at its address while the broadphase is in
  // use.
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  world_->getDispatchInfo().m_deterministicOverlappingPairs = true;
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::setGravity(Vector3 gravity) { world_->setGravity(toBt(gravity)); }

void BulletWorld::step(float dt) {
  // No sub-steps: the step is exactly dt.
  world_->stepSimulation(dt, 0, dt);
}

void BulletWorld::refilter(btCollisionObject& object) {
  // The filter is asked when a pair forms, so existing pairs need a new broadphase proxy; without
  // a handle the object is in no world and has none.
  if (object.getBroadphaseHandle() != nullptr) world_->refreshBroadphaseProxy(&object);
}

}  // namespace plat::bullet
