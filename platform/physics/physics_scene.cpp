/*
 * Keeps a Bullet world in step with components and their transforms. Component calls mostly set
 * dirty flags on records and on the scene; syncStructure turns those flags into shapes, bodies,
 * static objects and joints, in that order, because each stage points into the one before. Moved
 * transforms are then found by comparing change counts held in watches_. A step runs sync, drag,
 * the Bullet step, the write-back of poses and finally the contact reports. Bullet holds raw
 * pointers to shapes, bodies and constraints owned by the records, so whatever refers to an object
 * must leave the world before that object is destroyed.
 */
#include "platform/physics/physics_scene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/log.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/detail/body_record.hpp"
#include "platform/physics/detail/bullet_convert.hpp"
#include "platform/physics/detail/bullet_world.hpp"
#include "platform/physics/detail/collider_record.hpp"
#include "platform/physics/detail/contact_reporter.hpp"
#include "platform/physics/detail/joint_record.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigidbody.hpp"

namespace plat {

namespace {

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::fromBt;
using detail::JointRecord;
using detail::toBt;

// Where a collider's shape sits in the world: its centre through the
// transform, turned with it.
btTransform shapePose(const Collider& collider, Vector3 center) {
  // Only position and rotation go into the pose; the scale is built into the shape itself by
  // buildShape.
  const Transform& t = collider.transform();
  return toBt(t.transformPoint(center), t.rotation());
}

// The limit is on the squared length, so it stands for a distance of about 1e-6: an offset of 2e-6
// on one axis gives 4e-12 and counts as a change.
bool nearlySame(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() <= 1e-12f; }
// Compared by component, so q and -q count as different although they are the same turn; that
// costs one needless update and nothing more.
bool nearlySame(Quaternion a, Quaternion b) {
  return std::abs(a.x - b.x) <= 1e-7f && std::abs(a.y - b.y) <= 1e-7f && std::abs(a.z - b.z) <= 1e-7f &&
         std::abs(a.w - b.w) <= 1e-7f;
}

}  // namespace

PhysicsScene& PhysicsScene::instance() {
  // Never destroyed: components still alive when the process ends give their records back.
  static PhysicsScene* scene = new PhysicsScene();
  return *scene;
}

// The project's gravity is read once, here. A later change of the setting reaches the scene only
// through setGravity or resetForTests.
PhysicsScene::PhysicsScene()
    : gravity_(ProjectSettings::gravity()), contacts_(std::make_unique<detail::ContactReporter>()) {
  // The captured pointer stays valid because the scene is never destroyed. With autoSimulation_
  // off the hook does nothing, and the world advances only when step is called directly.
  hook_ = Player::addHook(PlayerPhase::FixedStep, [this] {
    if (autoSimulation_) step(Time::fixedDeltaTime());
  });
}

// Defined here because the unique_ptr members need the complete detail types, which the header
// only declares.
PhysicsScene::~PhysicsScene() = default;

void PhysicsScene::resetForTests() {
  PhysicsScene& s = instance();
  s.autoSimulation_ = true;
  s.gravity_ = ProjectSettings::gravity();
  s.matrix_ = CollisionMatrix();
  s.contacts_->clear();
  if (s.world_ != nullptr) s.world_->setGravity(s.gravity_);
}

// Without a world the value is just stored; world() hands it on when it makes one.
void PhysicsScene::setGravity(Vector3 gravity) {
  gravity_ = gravity;
  if (world_ == nullptr) return;
  world_->setGravity(gravity);
  // The world's gravity reaches bodies only as they are added: give it to those in it.
  for (BodyRecord* body : bodies_) {
    // Kinematic bodies and those without gravity keep the zero buildBody gave them. The wake
    // matters because a sleeping body is not integrated and would stay at rest under the new
    // gravity.
    if (body->inWorld && body->body.useGravity() && !body->body.isKinematic()) {
      body->rb->setGravity(toBt(gravity));
      body->rb->activate(true);
    }
  }
}

void PhysicsScene::refilterAll() {
  if (world_ == nullptr) return;
  for (BodyRecord* body : bodies_) refilter(*body);
  // This loop is for colliders that stand alone, whose objects the body version of refilter does
  // not reach.
  for (ColliderRecord* c : colliders_)
    if (c->object != nullptr) world_->refilter(*c->object);
}

// Gravity is set before anything is added, since Bullet copies it into a body at that moment.
detail::BulletWorld& PhysicsScene::world() {
  if (world_ == nullptr) {
    world_ = std::make_unique<detail::BulletWorld>(matrix_);
    world_->setGravity(gravity_);
  }
  return *world_;
}

// Registered joints do not keep the world alive: taking the bodies out has already removed their
// constraints.
void PhysicsScene::dropWorldWhenEmpty() {
  if (colliders_.empty() && bodies_.empty()) {
    world_.reset();
    contacts_->clear();
  }
}

// Records and registration.

ColliderRecord* PhysicsScene::makeRecord(Collider& collider) { return colliderRecords_.make(collider); }
BodyRecord* PhysicsScene::makeRecord(Rigidbody& body) { return bodyRecords_.make(body); }
JointRecord* PhysicsScene::makeRecord(HingeJoint& joint) { return jointRecords_.make(joint); }

// The scene's lists hold raw pointers to the record, so it is unregistered first. remove returns
// early for a component that is not registered.
void PhysicsScene::releaseRecord(Collider& collider) {
  remove(collider);
  colliderRecords_.release(collider.record_);
}

void PhysicsScene::releaseRecord(Rigidbody& body) {
  remove(body);
  bodyRecords_.release(body.record_);
}

void PhysicsScene::releaseRecord(HingeJoint& joint) {
  remove(joint);
  jointRecords_.release(joint.record_);
}

// Nothing reaches Bullet here; the next syncStructure does the work, so several changes in a row
// cost one build.
void PhysicsScene::add(Collider& collider) {
  ColliderRecord& c = *collider.record_;
  c.registered = true;
  c.transform = &collider.transform();
  c.serial = ++nextSerial_;
  // findAttachments skips a collider whose owner is unchanged, and null to null is unchanged. This
  // flag is therefore what gets a collider without a body built.
  c.shapeDirty = true;
  c.attached = nullptr;
  c.childIndex = -1;
  c.seenParent = c.transform->parent();
  colliders_.push_back(&c);
  attachmentsDirty_ = true;
  dirty_ = true;
}

void PhysicsScene::remove(Collider& collider) {
  ColliderRecord& c = *collider.record_;
  if (!c.registered) return;
  contacts_->forget(c);
  if (BodyRecord* body = c.attached) {
    // The compound refers to the collider's shape: take the body out before the shape goes.
    removeFromWorld(*body);
    std::erase(body->solids, &c);
    std::erase(body->triggers, &c);
    body->structureDirty = true;
  }
  // The collision object points at the shape, so it goes first.
  removeFromWorld(c);
  c.shape = {};
  c.attached = nullptr;
  c.registered = false;
  std::erase(colliders_, &c);
  // A watch holds raw pointers to the record and its transform and must not outlast the
  // registration.
  std::erase_if(watches_, [&](const Watch& w) { return w.collider == &c; });
  dirty_ = true;
  dropWorldWhenEmpty();
}

void PhysicsScene::add(Rigidbody& rigidbody) {
  BodyRecord& body = *rigidbody.record_;
  body.registered = true;
  body.transform = &rigidbody.transform();
  body.structureDirty = true;
  bodies_.push_back(&body);
  // The new body may take over colliders at or below its object that stood alone or belonged to a
  // body further up.
  attachmentsDirty_ = true;
  dirty_ = true;
}

void PhysicsScene::remove(Rigidbody& rigidbody) {
  BodyRecord& body = *rigidbody.record_;
  if (!body.registered) return;
  removeFromWorld(body);
  // These colliders lost their place in the compound; placeDirty has them placed again, alone or
  // under another body, without rebuilding an unchanged shape.
  for (ColliderRecord* c : body.solids) c->attached = nullptr, c->placeDirty = true;
  for (ColliderRecord* c : body.triggers) c->attached = nullptr, c->placeDirty = true;
  body.solids.clear();
  body.triggers.clear();
  // findBody passes over unregistered bodies, so the next attachment pass looks further up the
  // parents.
  body.registered = false;
  std::erase(bodies_, &body);
  std::erase_if(watches_, [&](const Watch& w) { return w.body == &body; });
  attachmentsDirty_ = true;
  dirty_ = true;
  dropWorldWhenEmpty();
}

void PhysicsScene::add(HingeJoint& hinge) {
  JointRecord& joint = *hinge.record_;
  joint.registered = true;
  joint.dirty = true;
  joint.reported = false;
  joints_.push_back(&joint);
  dirty_ = true;
}

// No dirty flag is needed: the constraint leaves the world at once and nothing else has to be
// rebuilt for it.
void PhysicsScene::remove(HingeJoint& hinge) {
  JointRecord& joint = *hinge.record_;
  if (!joint.registered) return;
  removeConstraint(joint);
  joint.registered = false;
  std::erase(joints_, &joint);
}

void PhysicsScene::shapeChanged(Collider& collider) {
  collider.record_->shapeDirty = true;
  dirty_ = true;
}

void PhysicsScene::structureChanged(Rigidbody& body) {
  body.record_->structureDirty = true;
  dirty_ = true;
}

// Clearing reported lets a joint that still cannot be built log its reason once more after the
// change.
void PhysicsScene::jointChanged(HingeJoint& joint) {
  joint.record_->dirty = true;
  joint.record_->reported = false;
  dirty_ = true;
}

// A filter changes no shape or mass, so it is applied at once instead of waiting for a structure
// pass.
void PhysicsScene::filterChanged(Rigidbody& body) { refilter(*body.record_); }

void PhysicsScene::refilter(BodyRecord& body) {
  const CollisionFilter filter = body.body.collisionFilter();
  body.proxy.filter = filter;
  for (ColliderRecord* c : body.triggers) c->proxy.filter = filter;
  // A body outside the world needs no more: buildBody reads the filter again when it adds the
  // body.
  if (world_ == nullptr || !body.inWorld) return;
  world_->refilter(*body.rb);
  for (ColliderRecord* c : body.triggers)
    if (c->object != nullptr) world_->refilter(*c->object);
}

// Removal from the Bullet world.

void PhysicsScene::removeConstraint(JointRecord& joint) {
  // Bullet keeps a raw pointer to the constraint, so it is taken out before the reset below
  // destroys it.
  if (joint.constraint != nullptr && world_ != nullptr)
    world_->world().removeConstraint(joint.constraint.get());
  joint.constraint.reset();
  joint.builtA = nullptr;
  joint.builtB = nullptr;
  // Left dirty so that a joint dropped because its body is being rebuilt is made again in the same
  // structure pass.
  joint.dirty = true;
}

void PhysicsScene::removeJointsOf(const BodyRecord& body) {
  for (JointRecord* joint : joints_)
    if (joint->builtA == &body || joint->builtB == &body) removeConstraint(*joint);
}

// The btRigidBody itself is kept, so its velocities survive a rebuild. Joints go first because
// their constraints refer to it.
void PhysicsScene::removeFromWorld(BodyRecord& body) {
  removeJointsOf(body);
  if (body.inWorld && world_ != nullptr) world_->world().removeRigidBody(body.rb.get());
  // Its shape may be a collider's that is about to go; the next build gives it one again.
  body.rb->setCollisionShape(nullptr);
  body.inWorld = false;
  for (ColliderRecord* c : body.triggers) removeFromWorld(*c);
  body.structureDirty = true;
}

void PhysicsScene::removeFromWorld(ColliderRecord& c) {
  if (c.object != nullptr && world_ != nullptr) world_->world().removeCollisionObject(c.object.get());
  c.object.reset();
}

// Structure.

BodyRecord* PhysicsScene::findBody(const Collider& collider) const {
  // Starts at the collider's own object and climbs, so the nearest registered body wins. For a
  // collider on a wheel below a car, a body on the wheel is chosen before one on the car.
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
    if (Rigidbody* body = t->gameObject().getComponent<Rigidbody>();
        body != nullptr && body->record_->registered)
      return body->record_;
  }
  return nullptr;
}

// An attached shape is part of its body's shape and inertia, so the whole body is rebuilt; a lone
// collider only needs its own object made again.
void PhysicsScene::markOwnerDirty(ColliderRecord& c) {
  if (c.attached != nullptr)
    c.attached->structureDirty = true;
  else
    c.placeDirty = true;
}

void PhysicsScene::findAttachments() {
  for (ColliderRecord* c : colliders_) {
    BodyRecord* body = findBody(c->collider);
    if (body == c->attached) continue;
    if (c->attached != nullptr) {
      // This also marks the old body's structure dirty, so it is built again without this
      // collider.
      removeFromWorld(*c->attached);
      std::erase(c->attached->solids, c);
      std::erase(c->attached->triggers, c);
    }
    removeFromWorld(*c);
    c->attached = body;
    c->placeDirty = true;
    if (body != nullptr) body->structureDirty = true;
  }
  attachmentsDirty_ = false;
}

// Assigning c.shape destroys the previous shape, so the object or body using it must be out of the
// world already. builtScale is what later scale checks compare against.
void PhysicsScene::buildShape(ColliderRecord& c) {
  const Vector3 scale = c.transform->lossyScale();
  c.shape = detail::ColliderShape::make(c.collider.shapeSpec(scale));
  c.builtScale = scale;
  c.shapeDirty = false;
}

void PhysicsScene::buildStandalone(ColliderRecord& c) {
  removeFromWorld(c);
  // A collider may end up with no shape; it then has no object, which is why other methods test
  // object for null.
  if (c.shape.shape == nullptr) return;
  const bool trigger = c.collider.isTrigger();
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object->setCollisionFlags(flags);
  // Asleep, as Bullet keeps its static bodies, so that pairs with sleeping bodies are
  // skipped; moving it wakes nothing, as before. Triggers stay awake and keep
  // reporting bodies that sleep in them.
  if (!trigger) c.object->setActivationState(ISLAND_SLEEPING);
  c.object->setWorldTransform(shapePose(c.collider, c.collider.shapeCenter()));
  c.proxy = detail::CollisionProxy{};
  c.proxy.trigger = trigger;
  c.proxy.layer = c.collider.gameObject().layer();
  c.proxy.parts = {&c};
  c.object->setUserPointer(&c.proxy);
  // world() makes the world when it is missing, so world_ can be used directly after this call.
  world().world().addCollisionObject(c.object.get());
  // With the contact threshold around it, as the step gives moving objects.
  world_->world().updateSingleAabb(c.object.get());
  c.seenChange = c.transform->changeCount();
}

// Expects attachments and shapes to be current. It gathers the parts, chooses the collision shape,
// sets mass and flags, adds the body at its transform's pose and then adds its triggers.
void PhysicsScene::buildBody(BodyRecord& body) {
  removeFromWorld(body);
  body.solids.clear();
  body.triggers.clear();
  // colliders_ is in registration order, so the children of the compound get the same order on
  // each rebuild.
  for (ColliderRecord* c : colliders_) {
    if (c->attached != &body || c->shape.shape == nullptr) continue;
    if (c->collider.staticOnly()) {
      base::Log::error("MeshCollider on " + c->collider.gameObject().name() +
                       ": a concave mesh cannot be part of a rigid body; make it convex");
      continue;
    }
    (c->collider.isTrigger() ? body.triggers : body.solids).push_back(c);
  }

  const Rigidbody& settings = body.body;
  const Transform& bt = *body.transform;
  const Vector3 bodyPosition = bt.position();
  const Quaternion bodyRotation = bt.rotation();
  const Quaternion inverse = Quaternion::inverse(bodyRotation);
  auto localPose = [&](ColliderRecord& c) {
    const Transform& t = *c.transform;
    const Vector3 center = c.collider.shapeCenter();
    if (&t == &bt) {
      // On the body's own object only the scale matters: a centre of (0, 1, 0) at scale 2 lies at
      // (0, 2, 0).
      c.childPosition = Vector3::scale(center, t.lossyScale());
      c.childRotation = Quaternion::identity();
    } else {
      // The world offset is turned into the body's frame and stays in world units, as Bullet
      // bodies carry no scale. A centre at (10, 2, 0) on an unturned body at (10, 0, 0) gives (0,
      // 2, 0).
      c.childPosition = inverse * (t.transformPoint(center) - bodyPosition);
      c.childRotation = inverse * t.rotation();
    }
    c.seenChange = t.changeCount();
  };

  btRigidBody& rb = *body.rb;
  const ColliderRecord* only = body.solids.size() == 1 ? body.solids.front() : nullptr;
  const Vector3 onlyCenter = only != nullptr ? only->collider.shapeCenter() : Vector3::zero();
  if (only != nullptr && only->transform == body.transform && onlyCenter.x == 0.0f && onlyCenter.y == 0.0f &&
      onlyCenter.z == 0.0f) {
    // One shape at the body's origin: the body uses it directly, which spares the
    // compound's pair handling in every contact.
    ColliderRecord& c = *body.solids.front();
    localPose(c);
    c.childIndex = -1;
    rb.setCollisionShape(c.shape.shape.get());
    // Released only after the body points at the new shape.
    body.compound.reset();
  } else {
    // With no solids this makes an empty compound, because Bullet's addRigidBody passes over a
    // body that has no shape.
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
    for (std::size_t i = 0; i < body.solids.size(); ++i) {
      ColliderRecord& c = *body.solids[i];
      localPose(c);
      // The child index equals the position in solids, and so in proxy.parts; syncColliderPose
      // uses it to move the right child.
      c.childIndex = static_cast<int>(i);
      compound->addChildShape(toBt(c.childPosition, c.childRotation), c.shape.shape.get());
    }
    rb.setCollisionShape(compound.get());
    body.compound = std::move(compound);
  }

  int flags = rb.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  int bodyFlags = rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  if (settings.isKinematic()) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setMassProps(0.0f, btVector3(0, 0, 0));
    // Keeps a kinematic body awake. The plain setActivationState cannot leave this state again, so
    // the dynamic branch forces ACTIVE_TAG.
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // A body without solid colliders gets unit inertia.
    btVector3 inertia(1.0f, 1.0f, 1.0f);
    if (!body.solids.empty()) rb.getCollisionShape()->calculateLocalInertia(settings.mass(), inertia);
    rb.setMassProps(settings.mass(), inertia);
    if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
  }
  if (!settings.useGravity()) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
  // Must follow setMassProps, which marks a body of zero mass as static. Writing the flags worked
  // out above drops that mark, leaving a kinematic body just kinematic.
  rb.setCollisionFlags(flags);
  rb.setFlags(bodyFlags);
  rb.updateInertiaTensor();
  // beginStep applies drag itself, so Bullet's own damping stays at zero to avoid slowing the body
  // twice.
  rb.setDamping(0.0f, 0.0f);

  const btTransform pose = toBt(bodyPosition, bodyRotation);
  rb.setWorldTransform(pose);
  // With both poses equal, Bullet derives no velocity for a kinematic body from the rebuild.
  rb.setInterpolationWorldTransform(pose);
  body.seenChange = bt.changeCount();
  body.teleport = false;

  body.proxy = detail::CollisionProxy{};
  body.proxy.body = &body;
  body.proxy.dynamic = !settings.isKinematic();
  body.proxy.layer = settings.gameObject().layer();
  body.proxy.filter = settings.collisionFilter();
  body.proxy.parts = body.solids;
  rb.setUserPointer(&body.proxy);
  world().world().addRigidBody(&rb);
  world_->world().updateSingleAabb(&rb);
  // The flag only stops addRigidBody from assigning gravity; a value left from an earlier build
  // with gravity on must be cleared by hand.
  if (!settings.useGravity() || settings.isKinematic()) rb.setGravity(btVector3(0, 0, 0));
  rb.activate(true);
  body.inWorld = true;

  // The no-contact-response flag belongs to a whole collision object, so a trigger cannot be a
  // child of the solid compound and gets its own object.
  for (ColliderRecord* c : body.triggers) {
    localPose(*c);
    c->childIndex = -1;
    c->object = std::make_unique<btCollisionObject>();
    c->object->setCollisionShape(c->shape.shape.get());
    c->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
    c->object->forceActivationState(DISABLE_DEACTIVATION);
    c->proxy = detail::CollisionProxy{};
    c->proxy.body = &body;
    c->proxy.dynamic = !settings.isKinematic();
    c->proxy.trigger = true;
    c->proxy.layer = c->collider.gameObject().layer();
    c->proxy.filter = settings.collisionFilter();
    c->proxy.parts = {c};
    c->object->setUserPointer(&c->proxy);
    c->object->setWorldTransform(pose * toBt(c->childPosition, c->childRotation));
    world().world().addCollisionObject(c->object.get());
  }
  body.structureDirty = false;
  // Joints waiting for this body can be made now.
  for (JointRecord* joint : joints_) {
    const HingeJoint& hinge = joint->joint;
    // A failed buildJoint has cleared its dirty flag, so the joint would stay unmade if the
    // arrival of either of its bodies did not set it again.
    if (joint->constraint == nullptr &&
        (&hinge.gameObject() == &settings.gameObject() || hinge.connectedBody_.get() == &settings))
      joint->dirty = true;
  }
}

void PhysicsScene::buildJoint(JointRecord& joint) {
  removeConstraint(joint);
  // Cleared after removeConstraint, which sets it, and before the checks, so that a joint that
  // cannot be built is not tried again on each pass.
  joint.dirty = false;
  const HingeJoint& hinge = joint.joint;
  Rigidbody* own = hinge.getComponent<Rigidbody>();
  auto fail = [&](const std::string& why) {
    if (!joint.reported) base::Log::error("HingeJoint on " + hinge.gameObject().name() + ": " + why);
    joint.reported = true;
  };
  BodyRecord* a = own != nullptr ? own->record_ : nullptr;
  if (a == nullptr || !a->registered || !a->inWorld)
    return fail("the object has no active Rigidbody; the joint holds nothing");
  Rigidbody* connected = hinge.connectedBody_.get();
  // A null pointer has two meanings: an empty reference ties the joint to the world, while one
  // that is set but resolves to nothing means the body is gone.
  if (!hinge.connectedBody_.empty() && connected == nullptr)
    return fail("the connected body has been destroyed; the joint holds nothing");
  BodyRecord* b = connected != nullptr ? connected->record_ : nullptr;
  if (b == a) return fail("the connected body is the joint's own body; the joint holds nothing");
  if (b != nullptr && (!b->registered || !b->inWorld))
    return fail("the connected body is not active; the joint holds nothing");

  // The joint's own body is Bullet's side B, so the hinge angle is its turn
  // relative to the connected body (or the world) in both forms.
  const Transform& t = *a->transform;
  const Vector3 axis = hinge.axis_.normalized();
  // Turns the frame's x axis onto the hinge axis; for an axis of (0, 1, 0) that is a quarter turn
  // about z.
  const Quaternion frameRotation = Quaternion::fromToRotation(Vector3::right(), axis);
  // The anchor is scaled by hand because the Bullet body has no scale: (0, 0.5, 0) at a y scale of
  // 2 is 1 unit from the origin.
  const btTransform frameInOwn = toBt(Vector3::scale(hinge.anchor_, t.lossyScale()), frameRotation);
  btRigidBody& ownBody = *a->rb;
  if (b != nullptr) {
    btRigidBody& other = *b->rb;
    // Both frames coincide in the present pose, so that pose becomes angle zero and the new joint
    // pulls on nothing. With unturned bodies at x = 3 and x = 1 and the anchor at the origin, the
    // frame lies at x = 2 in the other body.
    const btTransform frameInOther =
        other.getWorldTransform().inverse() * ownBody.getWorldTransform() * frameInOwn;
    joint.constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(other, ownBody, frameInOther, frameInOwn);
  } else {
    joint.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(ownBody, frameInOwn);
  }
  btGeneric6DofSpring2Constraint& c = *joint.constraint;
  // Equal lower and upper limits lock an axis, so the anchor points stay together.
  c.setLinearLowerLimit(btVector3(0, 0, 0));
  c.setLinearUpperLimit(btVector3(0, 0, 0));
  // Lower above upper frees the hinge axis (x of the frame); the other two are locked.
  c.setAngularLowerLimit(btVector3(1, 0, 0));
  c.setAngularUpperLimit(btVector3(-1, 0, 0));
  // Locked axes take back drift quickly, so a pulled joint hardly stretches.
  for (int axisIndex = 0; axisIndex < 6; ++axisIndex) c.setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axisIndex);
  // Index 3 is the turn about the frame's x axis, after the three linear ones. The target changes
  // from degrees to radians and changes sign: 90 becomes about -1.571.
  if (hinge.useSpring_) {
    c.enableSpring(3, true);
    c.setStiffness(3, hinge.spring_.spring);
    c.setDamping(3, hinge.spring_.damper);
    // Bullet measures the angle the other way round: a target of +t turns the body by
    // Quaternion::angleAxis(t, axis) relative to the connected body.
    c.setEquilibriumPoint(3, -hinge.spring_.targetPosition * std::numbers::pi_v<float> / 180.0f);
  }
  // Bullet's second argument switches collision between the linked bodies off, hence the negation.
  world().world().addConstraint(&c, !hinge.enableCollision_);
  // removeJointsOf finds the joint by these when either body leaves the world.
  joint.builtA = a;
  joint.builtB = b;
  // Sleeping bodies would not react to the new joint.
  ownBody.activate(true);
  if (b != nullptr) b->rb->activate(true);
}

void PhysicsScene::syncStructure() {
  if (!dirty_) return;
  if (attachmentsDirty_) findAttachments();
  // Bodies and objects to rebuild leave the world before any shape is replaced.
  for (ColliderRecord* c : colliders_)
    if (c->shapeDirty || c->placeDirty) markOwnerDirty(*c);
  for (BodyRecord* body : bodies_)
    if (body->structureDirty) removeFromWorld(*body);
  for (ColliderRecord* c : colliders_) {
    if (!c->shapeDirty && !c->placeDirty) continue;
    removeFromWorld(*c);
    // A collider that only changes owner keeps its shape, unless its size changed with it.
    if (c->shapeDirty || !nearlySame(c->transform->lossyScale(), c->builtScale)) buildShape(*c);
    c->placeDirty = false;
    // Colliders with an owner stop here; buildBody picks up their shapes in the next loop.
    if (c->attached == nullptr) buildStandalone(*c);
  }
  for (BodyRecord* body : bodies_)
    if (body->structureDirty) buildBody(*body);
  // Joints come last because buildJoint accepts only bodies that are in the world.
  for (JointRecord* joint : joints_)
    if (joint->dirty) buildJoint(*joint);
  // Bodies, then the colliders that do not sit on their body's own object.
  watches_.clear();
  for (BodyRecord* body : bodies_)
    if (body->inWorld) watches_.push_back({body->transform, body->seenChange, body, nullptr});
  // A collider on its body's own transform needs no watch, as the body's entry covers the same
  // movement.
  for (ColliderRecord* c : colliders_)
    if (c->attached == nullptr || c->attached->transform != c->transform)
      watches_.push_back({c->transform, c->seenChange, nullptr, c});
  dirty_ = false;
}

// Poses.

void PhysicsScene::placeTriggers(BodyRecord& body) {
  const btTransform& pose = body.rb->getWorldTransform();
  for (ColliderRecord* c : body.triggers) {
    if (c->object == nullptr) continue;
    c->object->setWorldTransform(pose * toBt(c->childPosition, c->childRotation));
    world_->world().updateSingleAabb(c->object.get());
  }
}

// Layers are compared on each sync, and pairs are found again only where one differs. A body goes
// by its own object's layer, not by those of its solid colliders. The world must exist.
void PhysicsScene::syncLayers() {
  for (BodyRecord* body : bodies_) {
    const int layer = body->body.gameObject().layer();
    if (!body->inWorld || body->proxy.layer == layer) continue;
    body->proxy.layer = layer;
    world_->refilter(*body->rb);
  }
  for (ColliderRecord* c : colliders_) {
    const int layer = c->collider.gameObject().layer();
    if (c->object == nullptr || c->proxy.layer == layer) continue;
    c->proxy.layer = layer;
    world_->refilter(*c->object);
  }
}

void PhysicsScene::syncBodyPose(BodyRecord& body) {
  const Transform& t = *body.transform;
  const bool kinematic = body.body.isKinematic();
  btRigidBody& rb = *body.rb;
  const btTransform pose = toBt(t.position(), t.rotation());
  rb.setWorldTransform(pose);
  // A kinematic body keeps its last pose as the start of this motion, so the step
  // gives it the velocity of the move; a teleport starts from here.
  if (!kinematic || body.teleport) rb.setInterpolationWorldTransform(pose);
  if (!kinematic) rb.activate(true);
  // Refreshes the broadphase bounds now, so a query made before the next step finds the body in
  // its new place.
  world_->world().updateSingleAabb(&rb);
  placeTriggers(body);
  body.seenChange = t.changeCount();
  body.teleport = false;
}

void PhysicsScene::syncColliderPose(ColliderRecord& c) {
  const Transform& t = *c.transform;
  // Recorded before the early returns, so one movement is handled once even when nothing has to be
  // updated.
  c.seenChange = t.changeCount();
  if (!nearlySame(t.lossyScale(), c.builtScale)) {
    // Sizes follow the world scale: rebuilt at the next structure pass.
    shapeChanged(c.collider);
    return;
  }
  BodyRecord* body = c.attached;
  const Vector3 center = c.collider.shapeCenter();
  if (body == nullptr) {
    if (c.object == nullptr) return;
    c.object->setWorldTransform(shapePose(c.collider, center));
    world_->world().updateSingleAabb(c.object.get());
    return;
  }
  // A collider on the body's own transform moves with the body and has no separate pose to update.
  if (&t == body->transform || !body->inWorld) return;
  const Transform& bt = *body->transform;
  const Quaternion inverse = Quaternion::inverse(bt.rotation());
  const Vector3 position = inverse * (t.transformPoint(center) - bt.position());
  const Quaternion rotation = inverse * t.rotation();
  // When body and child move together, say both by 5 along x, their relative pose is unchanged and
  // the compound is left alone.
  if (nearlySame(position, c.childPosition) && nearlySame(rotation, c.childRotation)) return;
  c.childPosition = position;
  c.childRotation = rotation;
  if (c.childIndex >= 0) {
    // The last argument recomputes the compound's bounds, which the next call passes on to the
    // broadphase.
    body->compound->updateChildTransform(c.childIndex, toBt(position, rotation), true);
    world_->world().updateSingleAabb(body->rb.get());
  } else {
    placeTriggers(*body);
  }
}

void PhysicsScene::sync() {
  if (colliders_.empty() && bodies_.empty()) return;
  for (ColliderRecord* c : colliders_) {
    if (c->transform->parent() == c->seenParent) continue;
    // A new parent can mean a different owning body, so the attachments are looked up again.
    c->seenParent = c->transform->parent();
    attachmentsDirty_ = true;
    dirty_ = true;
  }
  syncForQuery();
  // Colliders on their body's own object: only their scale can have changed.
  for (ColliderRecord* c : colliders_)
    if (c->attached != nullptr && c->attached->transform == c->transform &&
        c->transform->changeCount() != c->seenChange)
      syncColliderPose(*c);
  // Carries out the shape rebuilds that scale changes in the loop above have just marked.
  syncStructure();
  if (world_ != nullptr) syncLayers();
}

void PhysicsScene::syncForQuery() {
  if (colliders_.empty() && bodies_.empty()) return;
  // Runs before the scan because it rebuilds watches_ from the current records.
  syncStructure();
  // The pose methods only mark structural changes, so watches_ is not rebuilt while this loop
  // walks it.
  for (Watch& w : watches_) {
    if (w.transform->changeCount() == w.seen) continue;
    if (w.body != nullptr) {
      syncBodyPose(*w.body);
      w.seen = w.body->seenChange;
    } else {
      syncColliderPose(*w.collider);
      w.seen = w.collider->seenChange;
    }
  }
  // Scale changes found above rebuild shapes now.
  syncStructure();
}

// The step.

void PhysicsScene::beginStep(float dt) {
  for (BodyRecord* body : bodies_) {
    btRigidBody& rb = *body->rb;
    // writeBack needs the state from before the step to catch bodies that fall asleep during it.
    body->awakeBeforeStep = body->inWorld && rb.isActive();
    body->velocityBeforeStep = fromBt(rb.getLinearVelocity());
    if (!body->awakeBeforeStep || body->body.isKinematic()) continue;
    const float drag = body->body.drag();
    const float angularDrag = body->body.angularDrag();
    // A drag of 0.5 at a dt of 0.02 keeps 0.99 of the velocity. The clamp matters for large drag:
    // 60 would give a factor of -0.2 and reverse the motion, so the body stops instead.
    if (drag > 0.0f) rb.setLinearVelocity(rb.getLinearVelocity() * std::max(0.0f, 1.0f - drag * dt));
    if (angularDrag > 0.0f)
      rb.setAngularVelocity(rb.getAngularVelocity() * std::max(0.0f, 1.0f - angularDrag * dt));
  }
}

void PhysicsScene::writeBack() {
  // The watched bodies are those in the world.
  for (Watch& w : watches_) {
    // Collider watches have no body. Kinematic bodies are skipped because their transform drives
    // the body, not the reverse.
    BodyRecord* body = w.body;
    // A body put to sleep by this step still moved in it.
    if (body == nullptr || body->body.isKinematic() || !(body->awakeBeforeStep || body->rb->isActive()))
      continue;
    const btTransform& pose = body->rb->getWorldTransform();
    Transform& t = *body->transform;
    t.setPositionAndRotation(fromBt(pose.getOrigin()), fromBt(pose.getRotation()));
    // Taking over the new count keeps the next sync from reading this write as a move by the game,
    // which would place the body again and wake it.
    body->seenChange = t.changeCount();
    w.seen = body->seenChange;
    placeTriggers(*body);
  }
}

void PhysicsScene::step(float dt) {
  // Written as a negated comparison so that NaN is caught too. Zero returns silently; negative,
  // NaN and infinite values are logged.
  if (!(dt > 0.0f) || !std::isfinite(dt)) {
    if (dt != 0.0f) base::Log::error("Physics.simulate: the step must be a positive number of seconds");
    return;
  }
  sync();
  if (world_ == nullptr) return;
  beginStep(dt);
  world_->step(dt);
  writeBack();
  // Reported after writeBack, so code called from here sees the transforms as they are after the
  // step.
  contacts_->report(*static_cast<btCollisionDispatcher*>(world_->world().getDispatcher()));
}

}  // namespace plat
