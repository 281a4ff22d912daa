#include "platform/physics/physics_scene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/log.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/bullet/bullet_convert.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigidbody.hpp"

namespace plat {

namespace {

using bullet::fromBt;
using bullet::toBt;

// Where a collider's shape sits in the world: its centre through the
// transform, turned with it.
btTransform shapePose(const Collider& collider, Vector3 center) {
  const Transform& t = collider.transform();
  return toBt(t.transformPoint(center), t.rotation());
}

bool nearlySame(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() <= 1e-12f; }
bool nearlySame(Quaternion a, Quaternion b) {
  return std::abs(a.x - b.x) <= 1e-7f && std::abs(a.y - b.y) <= 1e-7f && std::abs(a.z - b.z) <= 1e-7f &&
         std::abs(a.w - b.w) <= 1e-7f;
}

}  // namespace

PhysicsScene& PhysicsScene::instance() {
  static PhysicsScene scene;
  return scene;
}

PhysicsScene::PhysicsScene() : gravity_(ProjectSettings::gravity()) {
  hook_ = Player::addHook(PlayerPhase::FixedStep, [this] {
    if (autoSimulation_) step(Time::fixedDeltaTime());
  });
}

void PhysicsScene::resetForTests() {
  PhysicsScene& s = instance();
  s.autoSimulation_ = true;
  s.gravity_ = ProjectSettings::gravity();
  s.matrix_ = CollisionMatrix();
  s.contacts_.clear();
  if (s.world_ != nullptr) s.world_->setGravity(s.gravity_);
}

void PhysicsScene::setGravity(Vector3 gravity) {
  gravity_ = gravity;
  if (world_ == nullptr) return;
  world_->setGravity(gravity);
  // The world's gravity reaches bodies only as they are added: give it to those in it.
  for (Rigidbody* body : bodies_) {
    if (body->inWorld_ && body->useGravity_ && body->dynamic()) {
      body->body_->setGravity(toBt(gravity));
      body->body_->activate(true);
    }
  }
}

void PhysicsScene::refilterAll() {
  if (world_ == nullptr) return;
  for (Rigidbody* body : bodies_) filterChanged(*body);
  for (Collider* c : colliders_)
    if (c->object_ != nullptr) world_->refilter(*c->object_);
}

bullet::BulletWorld& PhysicsScene::world() {
  if (world_ == nullptr) {
    world_ = std::make_unique<bullet::BulletWorld>(matrix_);
    world_->setGravity(gravity_);
  }
  return *world_;
}

void PhysicsScene::dropWorldWhenEmpty() {
  if (colliders_.empty() && bodies_.empty()) {
    world_.reset();
    contacts_.clear();
  }
}

// Registration.

void PhysicsScene::add(Collider& c) {
  c.registered_ = true;
  c.transform_ = &c.transform();
  c.serial_ = ++nextSerial_;
  c.shapeDirty_ = true;
  c.attached_ = nullptr;
  c.childIndex_ = -1;
  c.seenParent_ = c.transform().parent();
  colliders_.push_back(&c);
  attachmentsDirty_ = true;
  dirty_ = true;
}

void PhysicsScene::remove(Collider& c) {
  if (!c.registered_) return;
  contacts_.forget(c);
  if (Rigidbody* body = c.attached_) {
    // The compound refers to the collider's shape: take the body out before the shape goes.
    removeFromWorld(*body);
    std::erase(body->solids_, &c);
    std::erase(body->triggers_, &c);
    body->structureDirty_ = true;
  }
  removeFromWorld(c);
  c.shape_ = {};
  c.attached_ = nullptr;
  c.registered_ = false;
  std::erase(colliders_, &c);
  std::erase_if(watches_, [&](const Watch& w) { return w.collider == &c; });
  dirty_ = true;
  dropWorldWhenEmpty();
}

void PhysicsScene::add(Rigidbody& body) {
  body.registered_ = true;
  body.transform_ = &body.transform();
  body.structureDirty_ = true;
  bodies_.push_back(&body);
  attachmentsDirty_ = true;
  dirty_ = true;
}

void PhysicsScene::remove(Rigidbody& body) {
  if (!body.registered_) return;
  removeFromWorld(body);
  for (Collider* c : body.solids_) c->attached_ = nullptr, c->placeDirty_ = true;
  for (Collider* c : body.triggers_) c->attached_ = nullptr, c->placeDirty_ = true;
  body.solids_.clear();
  body.triggers_.clear();
  body.registered_ = false;
  std::erase(bodies_, &body);
  std::erase_if(watches_, [&](const Watch& w) { return w.body == &body; });
  attachmentsDirty_ = true;
  dirty_ = true;
  dropWorldWhenEmpty();
}

void PhysicsScene::add(HingeJoint& joint) {
  joint.registered_ = true;
  joint.dirty_ = true;
  joint.reported_ = false;
  joints_.push_back(&joint);
  dirty_ = true;
}

void PhysicsScene::remove(HingeJoint& joint) {
  if (!joint.registered_) return;
  removeConstraint(joint);
  joint.registered_ = false;
  std::erase(joints_, &joint);
}

void PhysicsScene::shapeChanged(Collider& c) {
  c.shapeDirty_ = true;
  dirty_ = true;
}

void PhysicsScene::structureChanged(Rigidbody& body) {
  body.structureDirty_ = true;
  dirty_ = true;
}

void PhysicsScene::jointChanged(HingeJoint& joint) {
  joint.dirty_ = true;
  joint.reported_ = false;
  dirty_ = true;
}

void PhysicsScene::filterChanged(Rigidbody& body) {
  body.proxy_.filter = body.filter_;
  for (Collider* c : body.triggers_) c->proxy_.filter = body.filter_;
  if (world_ == nullptr || !body.inWorld_) return;
  world_->refilter(*body.body_);
  for (Collider* c : body.triggers_)
    if (c->object_ != nullptr) world_->refilter(*c->object_);
}

// Removal from the Bullet world.

void PhysicsScene::removeConstraint(HingeJoint& joint) {
  if (joint.constraint_ != nullptr && world_ != nullptr)
    world_->world().removeConstraint(joint.constraint_.get());
  joint.constraint_.reset();
  joint.builtA_ = nullptr;
  joint.builtB_ = nullptr;
  joint.dirty_ = true;
}

void PhysicsScene::removeJointsOf(const Rigidbody& body) {
  for (HingeJoint* joint : joints_)
    if (joint->builtA_ == &body || joint->builtB_ == &body) removeConstraint(*joint);
}

void PhysicsScene::removeFromWorld(Rigidbody& body) {
  removeJointsOf(body);
  if (body.inWorld_ && world_ != nullptr) world_->world().removeRigidBody(body.body_.get());
  // Its shape may be a collider's that is about to go; the next build gives it one again.
  body.body_->setCollisionShape(nullptr);
  body.inWorld_ = false;
  for (Collider* c : body.triggers_) removeFromWorld(*c);
  body.structureDirty_ = true;
}

void PhysicsScene::removeFromWorld(Collider& c) {
  if (c.object_ != nullptr && world_ != nullptr) world_->world().removeCollisionObject(c.object_.get());
  c.object_.reset();
}

// Structure.

Rigidbody* PhysicsScene::findBody(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
    if (Rigidbody* body = t->gameObject().getComponent<Rigidbody>(); body != nullptr && body->registered_)
      return body;
  }
  return nullptr;
}

void PhysicsScene::markOwnerDirty(Collider& c) {
  if (c.attached_ != nullptr)
    c.attached_->structureDirty_ = true;
  else
    c.placeDirty_ = true;
}

void PhysicsScene::findAttachments() {
  for (Collider* c : colliders_) {
    Rigidbody* body = findBody(*c);
    if (body == c->attached_) continue;
    if (c->attached_ != nullptr) {
      removeFromWorld(*c->attached_);
      std::erase(c->attached_->solids_, c);
      std::erase(c->attached_->triggers_, c);
    }
    removeFromWorld(*c);
    c->attached_ = body;
    c->placeDirty_ = true;
    if (body != nullptr) body->structureDirty_ = true;
  }
  attachmentsDirty_ = false;
}

void PhysicsScene::buildShape(Collider& c) {
  const Vector3 scale = c.transform().lossyScale();
  c.shape_ = c.buildShape(scale);
  c.builtScale_ = scale;
  c.shapeDirty_ = false;
}

void PhysicsScene::buildStandalone(Collider& c) {
  removeFromWorld(c);
  if (c.shape_.shape == nullptr) return;
  c.object_ = std::make_unique<btCollisionObject>();
  c.object_->setCollisionShape(c.shape_.shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object_->setCollisionFlags(flags);
  // Asleep, as Bullet keeps its static bodies, so that pairs with sleeping bodies are
  // skipped; moving it wakes nothing, as before. Triggers stay awake and keep
  // reporting bodies that sleep in them.
  if (!c.isTrigger_) c.object_->setActivationState(ISLAND_SLEEPING);
  c.object_->setWorldTransform(shapePose(c, c.shapeCenter()));
  c.proxy_ = bullet::CollisionProxy{};
  c.proxy_.trigger = c.isTrigger_;
  c.proxy_.layer = c.gameObject().layer();
  c.proxy_.parts = {&c};
  c.object_->setUserPointer(&c.proxy_);
  world().world().addCollisionObject(c.object_.get());
  // With the contact threshold around it, as the step gives moving objects.
  world_->world().updateSingleAabb(c.object_.get());
  c.seenChange_ = c.transform().changeCount();
}

void PhysicsScene::buildBody(Rigidbody& body) {
  removeFromWorld(body);
  body.solids_.clear();
  body.triggers_.clear();
  for (Collider* c : colliders_) {
    if (c->attached_ != &body || c->shape_.shape == nullptr) continue;
    if (c->staticOnly()) {
      base::Log::error("MeshCollider on " + c->gameObject().name() +
                       ": a concave mesh cannot be part of a rigid body; make it convex");
      continue;
    }
    (c->isTrigger_ ? body.triggers_ : body.solids_).push_back(c);
  }

  const Transform& bt = body.transform();
  const Vector3 bodyPosition = bt.position();
  const Quaternion bodyRotation = bt.rotation();
  const Quaternion inverse = Quaternion::inverse(bodyRotation);
  auto localPose = [&](Collider& c) {
    const Transform& t = c.transform();
    if (&t == &bt) {
      c.childPosition_ = Vector3::scale(c.shapeCenter(), t.lossyScale());
      c.childRotation_ = Quaternion::identity();
    } else {
      c.childPosition_ = inverse * (t.transformPoint(c.shapeCenter()) - bodyPosition);
      c.childRotation_ = inverse * t.rotation();
    }
    c.seenChange_ = t.changeCount();
  };

  btRigidBody& rb = *body.body_;
  const Collider* only = body.solids_.size() == 1 ? body.solids_.front() : nullptr;
  const Vector3 onlyCenter = only != nullptr ? only->shapeCenter() : Vector3::zero();
  if (only != nullptr && only->transform_ == body.transform_ && onlyCenter.x == 0.0f &&
      onlyCenter.y == 0.0f && onlyCenter.z == 0.0f) {
    // One shape at the body's origin: the body uses it directly, which spares the
    // compound's pair handling in every contact.
    Collider& c = *body.solids_.front();
    localPose(c);
    c.childIndex_ = -1;
    rb.setCollisionShape(c.shape_.shape.get());
    body.compound_.reset();
  } else {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids_.size()));
    for (std::size_t i = 0; i < body.solids_.size(); ++i) {
      Collider& c = *body.solids_[i];
      localPose(c);
      c.childIndex_ = static_cast<int>(i);
      compound->addChildShape(toBt(c.childPosition_, c.childRotation_), c.shape_.shape.get());
    }
    rb.setCollisionShape(compound.get());
    body.compound_ = std::move(compound);
  }

  int flags = rb.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  int bodyFlags = rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  if (body.isKinematic_) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setMassProps(0.0f, btVector3(0, 0, 0));
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // A body without solid colliders gets unit inertia.
    btVector3 inertia(1.0f, 1.0f, 1.0f);
    if (!body.solids_.empty()) rb.getCollisionShape()->calculateLocalInertia(body.mass_, inertia);
    rb.setMassProps(body.mass_, inertia);
    if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
  }
  if (!body.useGravity_) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
  rb.setCollisionFlags(flags);
  rb.setFlags(bodyFlags);
  rb.updateInertiaTensor();
  rb.setDamping(0.0f, 0.0f);

  const btTransform pose = toBt(bodyPosition, bodyRotation);
  rb.setWorldTransform(pose);
  rb.setInterpolationWorldTransform(pose);
  body.seenChange_ = bt.changeCount();
  body.teleport_ = false;

  body.proxy_ = bullet::CollisionProxy{};
  body.proxy_.body = &body;
  body.proxy_.dynamic = body.dynamic();
  body.proxy_.layer = body.gameObject().layer();
  body.proxy_.filter = body.filter_;
  body.proxy_.parts = body.solids_;
  rb.setUserPointer(&body.proxy_);
  world().world().addRigidBody(&rb);
  world_->world().updateSingleAabb(&rb);
  if (!body.useGravity_ || body.isKinematic_) rb.setGravity(btVector3(0, 0, 0));
  rb.activate(true);
  body.inWorld_ = true;

  for (Collider* c : body.triggers_) {
    localPose(*c);
    c->childIndex_ = -1;
    c->object_ = std::make_unique<btCollisionObject>();
    c->object_->setCollisionShape(c->shape_.shape.get());
    c->object_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    c->object_->forceActivationState(DISABLE_DEACTIVATION);
    c->proxy_ = bullet::CollisionProxy{};
    c->proxy_.body = &body;
    c->proxy_.dynamic = body.dynamic();
    c->proxy_.trigger = true;
    c->proxy_.layer = c->gameObject().layer();
    c->proxy_.filter = body.filter_;
    c->proxy_.parts = {c};
    c->object_->setUserPointer(&c->proxy_);
    c->object_->setWorldTransform(pose * toBt(c->childPosition_, c->childRotation_));
    world().world().addCollisionObject(c->object_.get());
  }
  body.structureDirty_ = false;
  // Joints waiting for this body can be made now.
  for (HingeJoint* joint : joints_)
    if (joint->constraint_ == nullptr &&
        (&joint->gameObject() == &body.gameObject() || joint->connectedBody_.get() == &body))
      joint->dirty_ = true;
}

void PhysicsScene::buildJoint(HingeJoint& joint) {
  removeConstraint(joint);
  joint.dirty_ = false;
  Rigidbody* a = joint.getComponent<Rigidbody>();
  auto fail = [&](const std::string& why) {
    if (!joint.reported_) base::Log::error("HingeJoint on " + joint.gameObject().name() + ": " + why);
    joint.reported_ = true;
  };
  if (a == nullptr || !a->registered_ || !a->inWorld_)
    return fail("the object has no active Rigidbody; the joint holds nothing");
  Rigidbody* b = joint.connectedBody_.get();
  if (!joint.connectedBody_.empty() && b == nullptr)
    return fail("the connected body has been destroyed; the joint holds nothing");
  if (b == a) return fail("the connected body is the joint's own body; the joint holds nothing");
  if (b != nullptr && (!b->registered_ || !b->inWorld_))
    return fail("the connected body is not active; the joint holds nothing");

  // The joint's own body is Bullet's side B, so the hinge angle is its turn
  // relative to the connected body (or the world) in both forms.
  const Transform& t = a->transform();
  const Vector3 axis = joint.axis_.normalized();
  const Quaternion frameRotation = Quaternion::fromToRotation(Vector3::right(), axis);
  const btTransform frameInOwn = toBt(Vector3::scale(joint.anchor_, t.lossyScale()), frameRotation);
  btRigidBody& own = *a->body_;
  if (b != nullptr) {
    btRigidBody& other = *b->body_;
    const btTransform frameInOther =
        other.getWorldTransform().inverse() * own.getWorldTransform() * frameInOwn;
    joint.constraint_ =
        std::make_unique<btGeneric6DofSpring2Constraint>(other, own, frameInOther, frameInOwn);
  } else {
    joint.constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(own, frameInOwn);
  }
  btGeneric6DofSpring2Constraint& c = *joint.constraint_;
  c.setLinearLowerLimit(btVector3(0, 0, 0));
  c.setLinearUpperLimit(btVector3(0, 0, 0));
  // Lower above upper frees the hinge axis (x of the frame); the other two are locked.
  c.setAngularLowerLimit(btVector3(1, 0, 0));
  c.setAngularUpperLimit(btVector3(-1, 0, 0));
  // Locked axes take back drift quickly, so a pulled joint hardly stretches.
  for (int axisIndex = 0; axisIndex < 6; ++axisIndex) c.setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axisIndex);
  if (joint.useSpring_) {
    c.enableSpring(3, true);
    c.setStiffness(3, joint.spring_.spring);
    c.setDamping(3, joint.spring_.damper);
    // Bullet measures the angle the other way round: a target of +t turns the body by
    // Quaternion::angleAxis(t, axis) relative to the connected body.
    c.setEquilibriumPoint(3, -joint.spring_.targetPosition * std::numbers::pi_v<float> / 180.0f);
  }
  world().world().addConstraint(&c, !joint.enableCollision_);
  joint.builtA_ = a;
  joint.builtB_ = b;
  own.activate(true);
  if (b != nullptr) b->body_->activate(true);
}

void PhysicsScene::syncStructure() {
  if (!dirty_) return;
  if (attachmentsDirty_) findAttachments();
  // Bodies and objects to rebuild leave the world before any shape is replaced.
  for (Collider* c : colliders_)
    if (c->shapeDirty_ || c->placeDirty_) markOwnerDirty(*c);
  for (Rigidbody* body : bodies_)
    if (body->structureDirty_) removeFromWorld(*body);
  for (Collider* c : colliders_) {
    if (!c->shapeDirty_ && !c->placeDirty_) continue;
    removeFromWorld(*c);
    // A collider that only changes owner keeps its shape, unless its size changed with it.
    if (c->shapeDirty_ || !nearlySame(c->transform().lossyScale(), c->builtScale_)) buildShape(*c);
    c->placeDirty_ = false;
    if (c->attached_ == nullptr) buildStandalone(*c);
  }
  for (Rigidbody* body : bodies_)
    if (body->structureDirty_) buildBody(*body);
  for (HingeJoint* joint : joints_)
    if (joint->dirty_) buildJoint(*joint);
  // Bodies, then the colliders that do not sit on their body's own object.
  watches_.clear();
  for (Rigidbody* body : bodies_)
    if (body->inWorld_) watches_.push_back({body->transform_, body->seenChange_, body, nullptr});
  for (Collider* c : colliders_)
    if (c->attached_ == nullptr || c->attached_->transform_ != c->transform_)
      watches_.push_back({c->transform_, c->seenChange_, nullptr, c});
  dirty_ = false;
}

// Poses.

void PhysicsScene::placeTriggers(Rigidbody& body) {
  const btTransform& pose = body.body_->getWorldTransform();
  for (Collider* c : body.triggers_) {
    if (c->object_ == nullptr) continue;
    c->object_->setWorldTransform(pose * toBt(c->childPosition_, c->childRotation_));
    world_->world().updateSingleAabb(c->object_.get());
  }
}

void PhysicsScene::syncLayers() {
  for (Rigidbody* body : bodies_) {
    if (!body->inWorld_ || body->proxy_.layer == body->gameObject().layer()) continue;
    body->proxy_.layer = body->gameObject().layer();
    world_->refilter(*body->body_);
  }
  for (Collider* c : colliders_) {
    if (c->object_ == nullptr || c->proxy_.layer == c->gameObject().layer()) continue;
    c->proxy_.layer = c->gameObject().layer();
    world_->refilter(*c->object_);
  }
}

void PhysicsScene::syncBodyPose(Rigidbody& body) {
  const Transform& t = *body.transform_;
  btRigidBody& rb = *body.body_;
  const btTransform pose = toBt(t.position(), t.rotation());
  rb.setWorldTransform(pose);
  // A kinematic body keeps its last pose as the start of this motion, so the step
  // gives it the velocity of the move; a teleport starts from here.
  if (!body.isKinematic_ || body.teleport_) rb.setInterpolationWorldTransform(pose);
  if (!body.isKinematic_) rb.activate(true);
  world_->world().updateSingleAabb(&rb);
  placeTriggers(body);
  body.seenChange_ = t.changeCount();
  body.teleport_ = false;
}

void PhysicsScene::syncColliderPose(Collider& c) {
  const Transform& t = *c.transform_;
  c.seenChange_ = t.changeCount();
  if (!nearlySame(t.lossyScale(), c.builtScale_)) {
    // Sizes follow the world scale: rebuilt at the next structure pass.
    shapeChanged(c);
    return;
  }
  Rigidbody* body = c.attached_;
  if (body == nullptr) {
    if (c.object_ == nullptr) return;
    c.object_->setWorldTransform(shapePose(c, c.shapeCenter()));
    world_->world().updateSingleAabb(c.object_.get());
    return;
  }
  if (&t == body->transform_ || !body->inWorld_) return;
  const Transform& bt = *body->transform_;
  const Quaternion inverse = Quaternion::inverse(bt.rotation());
  const Vector3 position = inverse * (t.transformPoint(c.shapeCenter()) - bt.position());
  const Quaternion rotation = inverse * t.rotation();
  if (nearlySame(position, c.childPosition_) && nearlySame(rotation, c.childRotation_)) return;
  c.childPosition_ = position;
  c.childRotation_ = rotation;
  if (c.childIndex_ >= 0) {
    body->compound_->updateChildTransform(c.childIndex_, toBt(position, rotation), true);
    world_->world().updateSingleAabb(body->body_.get());
  } else {
    placeTriggers(*body);
  }
}

void PhysicsScene::sync() {
  if (colliders_.empty() && bodies_.empty()) return;
  for (Collider* c : colliders_) {
    if (c->transform_->parent() == c->seenParent_) continue;
    c->seenParent_ = c->transform_->parent();
    attachmentsDirty_ = true;
    dirty_ = true;
  }
  syncForQuery();
  // Colliders on their body's own object: only their scale can have changed.
  for (Collider* c : colliders_)
    if (c->attached_ != nullptr && c->attached_->transform_ == c->transform_ &&
        c->transform_->changeCount() != c->seenChange_)
      syncColliderPose(*c);
  syncStructure();
  if (world_ != nullptr) syncLayers();
}

void PhysicsScene::syncForQuery() {
  if (colliders_.empty() && bodies_.empty()) return;
  syncStructure();
  for (Watch& w : watches_) {
    if (w.transform->changeCount() == w.seen) continue;
    if (w.body != nullptr) {
      syncBodyPose(*w.body);
      w.seen = w.body->seenChange_;
    } else {
      syncColliderPose(*w.collider);
      w.seen = w.collider->seenChange_;
    }
  }
  // Scale changes found above rebuild shapes now.
  syncStructure();
}

// The step.

void PhysicsScene::beginStep(float dt) {
  for (Rigidbody* body : bodies_) {
    body->awakeBeforeStep_ = body->inWorld_ && body->body_->isActive();
    body->velocityBeforeStep_ = fromBt(body->body_->getLinearVelocity());
    if (!body->awakeBeforeStep_ || body->isKinematic_) continue;
    btRigidBody& rb = *body->body_;
    if (body->drag_ > 0.0f)
      rb.setLinearVelocity(rb.getLinearVelocity() * std::max(0.0f, 1.0f - body->drag_ * dt));
    if (body->angularDrag_ > 0.0f)
      rb.setAngularVelocity(rb.getAngularVelocity() * std::max(0.0f, 1.0f - body->angularDrag_ * dt));
  }
}

void PhysicsScene::writeBack() {
  // The watched bodies are those in the world.
  for (Watch& w : watches_) {
    Rigidbody* body = w.body;
    // A body put to sleep by this step still moved in it.
    if (body == nullptr || body->isKinematic_ || !(body->awakeBeforeStep_ || body->body_->isActive()))
      continue;
    const btTransform& pose = body->body_->getWorldTransform();
    Transform& t = *body->transform_;
    t.setPositionAndRotation(fromBt(pose.getOrigin()), fromBt(pose.getRotation()));
    body->seenChange_ = t.changeCount();
    w.seen = body->seenChange_;
    placeTriggers(*body);
  }
}

void PhysicsScene::step(float dt) {
  if (!(dt > 0.0f) || !std::isfinite(dt)) {
    if (dt != 0.0f) base::Log::error("Physics.simulate: the step must be a positive number of seconds");
    return;
  }
  sync();
  if (world_ == nullptr) return;
  beginStep(dt);
  world_->step(dt);
  writeBack();
  contacts_.report(*static_cast<btCollisionDispatcher*>(world_->world().getDispatcher()));
}

}  // namespace plat
