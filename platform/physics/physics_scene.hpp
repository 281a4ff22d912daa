#pragma once
// The process-wide 3D physics state behind Physics and the components: the
// Bullet world, the records of the bodies, colliders and joints, and the sync
// between them and the transforms. Every physics component has a record here
// for its life; the registered ones (enabled and active) are in the world.
//
// Changes made through the components only mark what is stale; sync() brings
// the Bullet side up to date before each step and query: structure first
// (which colliders belong to which body, shapes, compounds, joints), then poses
// (moved transforms to bodies and colliders). The Bullet world is made on
// first use and dropped when nothing is left in it, so a scene built again
// starts from the same state and steps the same way.
//
// The scene lives until the process ends (never destroyed), so components that
// outlive other statics can still give their records back.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/player.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/collision_matrix.hpp"
#include "platform/physics/detail/record_store.hpp"

namespace plat {

namespace detail {
class BulletWorld;
class ContactReporter;
struct BodyRecord;
struct ColliderRecord;
struct JointRecord;
}  // namespace detail

class Collider;
class Rigidbody;
class HingeJoint;
class Transform;

class PhysicsScene {
 public:
  static PhysicsScene& instance();

  bool autoSimulation() const { return autoSimulation_; }
  void setAutoSimulation(bool on) { autoSimulation_ = on; }
  Vector3 gravity() const { return gravity_; }
  void setGravity(Vector3 gravity);
  CollisionMatrix& matrix() { return matrix_; }
  /// After a change of the matrix: pairs are found again under it.
  void refilterAll();

  /// One step of dt: sync, drag, the Bullet step, poses written back, then the
  /// trigger and collision calls.
  void step(float dt);
  /// Brings the Bullet side up to date with the components and transforms.
  void sync();
  /// The part of sync() queries need: structure and moved transforms. Hierarchy,
  /// layer and scale changes of colliders on their body's own object wait for the
  /// next step (queries read layers themselves).
  void syncForQuery();
  /// Makes the structure current (cheap when nothing changed): before forces and reads.
  void syncStructure();
  /// The world, made when missing (for queries after sync()).
  detail::BulletWorld& world();
  bool hasWorld() const { return world_ != nullptr; }

  // Called by the components.
  detail::ColliderRecord* makeRecord(Collider& collider);
  detail::BodyRecord* makeRecord(Rigidbody& body);
  detail::JointRecord* makeRecord(HingeJoint& joint);
  /// Unregisters the component when needed and drops its record.
  void releaseRecord(Collider& collider);
  void releaseRecord(Rigidbody& body);
  void releaseRecord(HingeJoint& joint);
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  void add(HingeJoint& joint);
  void remove(HingeJoint& joint);
  void shapeChanged(Collider& collider);
  void structureChanged(Rigidbody& body);
  void jointChanged(HingeJoint& joint);
  void filterChanged(Rigidbody& body);

  /// Back to the project's settings; only with nothing registered (tests).
  static void resetForTests();

 private:
  PhysicsScene();
  ~PhysicsScene();

  void findAttachments();
  detail::BodyRecord* findBody(const Collider& collider) const;
  void markOwnerDirty(detail::ColliderRecord& collider);
  void removeFromWorld(detail::BodyRecord& body);
  void removeFromWorld(detail::ColliderRecord& collider);
  void removeJointsOf(const detail::BodyRecord& body);
  void removeConstraint(detail::JointRecord& joint);
  void refilter(detail::BodyRecord& body);
  void buildShape(detail::ColliderRecord& collider);
  void buildBody(detail::BodyRecord& body);
  void buildStandalone(detail::ColliderRecord& collider);
  void buildJoint(detail::JointRecord& joint);
  void syncBodyPose(detail::BodyRecord& body);
  void syncColliderPose(detail::ColliderRecord& collider);
  void syncLayers();
  void placeTriggers(detail::BodyRecord& body);
  void beginStep(float dt);
  void writeBack();
  void dropWorldWhenEmpty();

  bool autoSimulation_ = true;
  Vector3 gravity_;
  CollisionMatrix matrix_;
  std::unique_ptr<detail::BulletWorld> world_;
  detail::RecordStore<detail::ColliderRecord> colliderRecords_;
  detail::RecordStore<detail::BodyRecord> bodyRecords_;
  detail::RecordStore<detail::JointRecord> jointRecords_;
  // The registered ones, in registration order.
  std::vector<detail::ColliderRecord*> colliders_;
  std::vector<detail::BodyRecord*> bodies_;
  std::vector<detail::JointRecord*> joints_;
  // What the pose pass compares, kept together for a quick scan: each transform with
  // the change count last seen (a copy of its record's, updated with it).
  struct Watch {
    const Transform* transform;
    std::uint32_t seen;
    detail::BodyRecord* body;
    detail::ColliderRecord* collider;
  };
  std::vector<Watch> watches_;
  bool dirty_ = false;
  bool attachmentsDirty_ = false;
  std::uint64_t nextSerial_ = 0;
  std::unique_ptr<detail::ContactReporter> contacts_;
  Player::HookId hook_;
};

}  // namespace plat
