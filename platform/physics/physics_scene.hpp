#pragma once
// The process-wide 3D physics state behind Physics and the components: the
// Bullet world, the registered bodies, colliders and joints, and the sync
// between them and the transforms.
//
// Changes made through the components only mark what is stale; sync() brings
// the Bullet side up to date before each step and query: structure first
// (which colliders belong to which body, shapes, compounds, joints), then poses
// (moved transforms to bodies and colliders). The Bullet world is made on
// first use and dropped when nothing is left in it, so a scene built again
// starts from the same state and steps the same way.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/player.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/bullet/bullet_world.hpp"
#include "platform/physics/collision_matrix.hpp"
#include "platform/physics/contact_reporter.hpp"

namespace plat {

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
  /// The world, made when missing (for queries after sync()).
  bullet::BulletWorld& world();
  bool hasWorld() const { return world_ != nullptr; }

  // Called by the components.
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
  /// Makes the structure current (cheap when nothing changed): before forces and reads.
  void syncStructure();

  /// Back to the project's settings; only with nothing registered (tests).
  static void resetForTests();

 private:
  PhysicsScene();

  void findAttachments();
  Rigidbody* findBody(const Collider& collider) const;
  void markOwnerDirty(Collider& collider);
  void removeFromWorld(Rigidbody& body);
  void removeFromWorld(Collider& collider);
  void removeJointsOf(const Rigidbody& body);
  void removeConstraint(HingeJoint& joint);
  void buildShape(Collider& collider);
  void buildBody(Rigidbody& body);
  void buildStandalone(Collider& collider);
  void buildJoint(HingeJoint& joint);
  void syncBodyPose(Rigidbody& body);
  void syncColliderPose(Collider& collider);
  void syncLayers();
  void placeTriggers(Rigidbody& body);
  void beginStep(float dt);
  void writeBack();
  void dropWorldWhenEmpty();

  bool autoSimulation_ = true;
  Vector3 gravity_;
  CollisionMatrix matrix_;
  std::unique_ptr<bullet::BulletWorld> world_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<HingeJoint*> joints_;
  // What the pose pass compares, kept together for a quick scan: each transform with
  // the change count last seen (a copy of its component's, updated with it).
  struct Watch {
    const Transform* transform;
    std::uint32_t seen;
    Rigidbody* body;
    Collider* collider;
  };
  std::vector<Watch> watches_;
  bool dirty_ = false;
  bool attachmentsDirty_ = false;
  std::uint64_t nextSerial_ = 0;
  ContactReporter contacts_;
  Player::HookId hook_;
};

}  // namespace plat
