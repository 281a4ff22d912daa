/*
 * Joins fragments into one falling body and takes it apart again. make() puts them under a new
 * object; fragments that leave singly go through detach(), and regroup() then sorts the rest by
 * the building's links, calling make() again for further groups. Collisions only queue blows,
 * which the next fixedUpdate() turns into one breakShards() call. The motion is read before a
 * change starts, so all pieces continue from the same movement.
 */
#include "platform/demolition/demolition_cluster.hpp"

#include <algorithm>

#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/demolition/demolition_connectivity.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace plat {

namespace {

// Half the diagonal of the fragment's collider box.
float fragmentSize(const DemolitionRigid& shard) {
  // Without a collider the size is 0, so a blow reaches no further than the contact point itself.
  const Collider* collider = shard.getComponent<Collider>();
  return collider != nullptr ? collider->bounds().size().magnitude() * 0.5f : 0.0f;
}

// Mass-weighted centre of the fragments.
Vector3 massCentre(const std::vector<DemolitionRigid*>& shards) {
  Vector3 sum;
  float mass = 0.0f;
  for (const DemolitionRigid* s : shards) {
    sum += s->transform().position() * s->fragmentMass();
    mass += s->fragmentMass();
  }
  // With no fragments or no mass the sum is returned undivided, which avoids a division by zero.
  return mass > 0.0f ? sum / mass : sum;
}

// The most harmful blow reaches three fragment sizes.
constexpr float maxReachFactor = 3.0f;

}  // namespace

DemolitionCluster& DemolitionCluster::create(DemolitionConnectivity& owner, const std::vector<int>& shards) {
  // The fragments come from the building with their own bodies: the cluster
  // starts with their mean motion.
  Motion motion;
  // Only fragments with a body count towards this mass, so those without one do not slow the mean.
  // Masses 2 and 1 moving at 3 and 0 give a velocity of 2.
  float mass = 0.0f;
  std::vector<DemolitionRigid*> alive;
  for (int index : shards) {
    DemolitionRigid* shard = owner.rigidList.at(index).get();
    if (shard == nullptr) continue;
    alive.push_back(shard);
    if (const Rigidbody* body = shard->getComponent<Rigidbody>()) {
      motion.velocity += body->velocity() * shard->fragmentMass();
      mass += shard->fragmentMass();
    }
  }
  if (mass > 0.0f) motion.velocity = motion.velocity / mass;
  motion.centre = massCentre(alive);
  return make(owner, shards, motion);
}

DemolitionCluster& DemolitionCluster::make(DemolitionConnectivity& owner, const std::vector<int>& shards,
                                           const Motion& motion) {
  // Fragments that no longer exist are left out of both lists, so shards_ starts with live indices
  // only.
  std::vector<int> members;
  std::vector<DemolitionRigid*> alive;
  for (int index : shards) {
    if (DemolitionRigid* shard = owner.rigidList.at(index).get()) {
      members.push_back(index);
      alive.push_back(shard);
    }
  }
  GameObject& object = GameObject::create(owner.name() + " Cluster");
  // A layer of 0 or more set on the building's rigid is used; a negative one falls back to the
  // building's own layer.
  const DemolitionRigid* rootRigid = owner.getComponent<DemolitionRigid>();
  object.setLayer(rootRigid != nullptr && rootRigid->activation.layer >= 0 ? rootRigid->activation.layer
                                                                           : owner.gameObject().layer());
  const Vector3 centre = massCentre(alive);
  // The object is placed at the centre of mass before any fragment becomes its child, so placing
  // it moves none of them.
  object.transform().setPosition(centre);
  object.transform().setParent(&owner.transform(), true);

  auto& cluster = object.addComponent<DemolitionCluster>();
  cluster.owner_ = &owner;
  cluster.shards_ = members;
  cluster.listed_ = std::make_shared<Cluster>();

  // Joints that hold one of the fragments' bodies are moved to the cluster's.
  std::vector<const Rigidbody*> bodies;
  // Bodies and their joints have to be found before the loop below destroys the bodies, as a joint
  // is recognised by the body it is connected to.
  for (const DemolitionRigid* shard : alive) {
    if (const Rigidbody* body = shard->getComponent<Rigidbody>()) bodies.push_back(body);
  }
  std::vector<Ref<HingeJoint>> joints;
  // Groups split from an existing cluster usually have no bodies of their own, and then the search
  // through all joints is skipped.
  if (!bodies.empty()) {
    for (HingeJoint* joint : findObjectsOfType<HingeJoint>(true)) {
      if (std::find(bodies.begin(), bodies.end(), joint->connectedBody().get()) != bodies.end())
        joints.emplace_back(joint);
    }
  }
  float mass = 0.0f;
  for (DemolitionRigid* shard : alive) {
    if (Rigidbody* body = shard->getComponent<Rigidbody>()) destroyImmediate(body);
    shard->transform().setParent(&object.transform(), true);
    shard->cluster_ = &cluster;
    cluster.listed_->shards.emplace_back(shard);
    mass += shard->fragmentMass();
  }
  Rigidbody& body = object.addComponent<Rigidbody>();
  // With no mass to add up, the new body keeps its default mass.
  if (mass > 0.0f) body.setMass(mass);
  // The velocity is taken at the new centre, not copied, because a spinning body moves differently
  // at each point. With no linear velocity, a spin of (0, 2, 0) and an offset of (3, 0, 0) give
  // (0, 0, -6).
  body.setVelocity(motion.at(centre));
  body.setAngularVelocity(motion.angularVelocity);
  for (const auto& joint : joints) joint->setConnectedBody(&body);
  // The list shares this object with the cluster, so later changes to its fragments show up there
  // without a new entry.
  owner.tempChildClusters.push_back(cluster.listed_);
  return cluster;
}

DemolitionCluster::Motion DemolitionCluster::motion() const {
  Motion m;
  m.centre = transform().position();
  if (const Rigidbody* body = getComponent<Rigidbody>()) {
    m.velocity = body->velocity();
    m.angularVelocity = body->angularVelocity();
  }
  return m;
}

// Returns the fragment to the building with a body that continues the cluster's motion at its
// place. It leaves shards_ and the listed cluster as they are, so callers must follow it with
// regroup() or end().
void DemolitionCluster::detach(int index, const Motion& m) {
  DemolitionConnectivity* owner = owner_.get();
  DemolitionRigid* shard = owner != nullptr ? owner->rigidList.at(index).get() : nullptr;
  if (shard == nullptr) return;
  shard->cluster_ = nullptr;
  shard->transform().setParent(&owner->transform(), true);
  Rigidbody& body = shard->makeBody();
  body.setVelocity(m.at(shard->transform().position()));
  body.setAngularVelocity(m.angularVelocity);
}

void DemolitionCluster::release(DemolitionRigid& shard) {
  DemolitionConnectivity* owner = owner_.get();
  const int index = owner != nullptr ? owner->indexOf(shard) : -1;
  auto it = std::find(shards_.begin(), shards_.end(), index);
  // A fragment that is not a member, or whose building is gone, only loses its link to the
  // cluster.
  if (it == shards_.end()) {
    shard.cluster_ = nullptr;
    return;
  }
  const Motion m = motion();
  std::vector<int> remaining = shards_;
  remaining.erase(remaining.begin() + (it - shards_.begin()));
  detach(index, m);
  regroup(std::move(remaining), m);
}

// Passes shards_ itself by reference, so breakShards() must finish reading its argument before
// regroup() replaces or clears that vector.
void DemolitionCluster::demolish() { breakShards(shards_); }

void DemolitionCluster::breakShards(const std::vector<int>& broken) {
  DemolitionConnectivity* owner = owner_.get();
  if (owner == nullptr) return;
  const Motion m = motion();
  std::vector<int> remaining;
  for (int index : shards_) {
    if (std::find(broken.begin(), broken.end(), index) == broken.end()) remaining.push_back(index);
  }
  std::vector<Ref<DemolitionRigid>> leaving;
  for (int index : broken) {
    // Indices that are not members must be skipped, or detach() would pull a fragment out of the
    // building or another cluster.
    if (std::find(shards_.begin(), shards_.end(), index) == shards_.end()) continue;
    detach(index, m);
    leaving.push_back(owner->rigidList[index]);
  }
  // Regrouping comes before activation, so code run by activate() finds the cluster's lists
  // already settled.
  regroup(std::move(remaining), m);
  for (const auto& shard : leaving) {
    if (shard) shard->activate();
  }
}

void DemolitionCluster::regroup(std::vector<int> remaining, const Motion& m) {
  DemolitionConnectivity* owner = owner_.get();
  if (owner == nullptr) return;
  std::vector<std::vector<int>> groups = owner->graph().groups(remaining);
  std::size_t stays = 0;
  for (std::size_t g = 1; g < groups.size(); ++g) {
    // The strict comparison keeps the first of equal groups. For sizes 3, 4, 4 and 1 the second
    // stays, the first and third become new clusters, and the last fragment is activated.
    if (groups[g].size() > groups[stays].size()) stays = g;
  }
  std::vector<Ref<DemolitionRigid>> singles;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g == stays) continue;
    if (groups[g].size() >= 2) {
      make(*owner, groups[g], m);
    } else {
      detach(groups[g][0], m);
      singles.push_back(owner->rigidList[groups[g][0]]);
    }
  }
  // The empty case is tested first because groups[stays] would not exist. A last lone fragment is
  // freed like the other singles, since a cluster needs at least two.
  if (groups.empty() || groups[stays].size() < 2) {
    if (!groups.empty()) {
      detach(groups[stays][0], m);
      singles.push_back(owner->rigidList[groups[stays][0]]);
    }
    end();
  } else {
    shards_ = std::move(groups[stays]);
    // Refilled in place, not replaced, because the building's list holds the same object.
    listed_->shards.clear();
    float mass = 0.0f;
    for (int index : shards_) {
      listed_->shards.push_back(owner->rigidList[index]);
      if (const DemolitionRigid* shard = owner->rigidList[index].get()) mass += shard->fragmentMass();
    }
    if (Rigidbody* body = getComponent<Rigidbody>(); body != nullptr && mass > 0.0f) body->setMass(mass);
    recentre();
    // recentre() has moved the origin, so the linear velocity is worked out again there. The spin
    // is the same at every point of a rigid body and needs no change.
    if (Rigidbody* body = getComponent<Rigidbody>()) body->setVelocity(m.at(transform().position()));
  }
  for (const auto& shard : singles) {
    if (shard) shard->activate();
  }
}

void DemolitionCluster::recentre() {
  DemolitionConnectivity* owner = owner_.get();
  std::vector<DemolitionRigid*> alive;
  for (int index : shards_) {
    if (DemolitionRigid* shard = owner->rigidList[index].get()) alive.push_back(shard);
  }
  // Moving the parent carries its children along, so their world poses are saved first and
  // restored once the origin has moved.
  std::vector<std::pair<Vector3, Quaternion>> poses;
  for (const DemolitionRigid* shard : alive)
    poses.emplace_back(shard->transform().position(), shard->transform().rotation());
  transform().setPosition(massCentre(alive));
  for (std::size_t i = 0; i < alive.size(); ++i)
    alive[i]->transform().setPositionAndRotation(poses[i].first, poses[i].second);
}

// The lists are emptied before the object is destroyed, so a collision or physics step that still
// arrives finds nothing to do.
void DemolitionCluster::end() {
  shards_.clear();
  blows_.clear();
  if (listed_) listed_->shards.clear();
  destroy(gameObject());
}

void DemolitionCluster::onCollisionEnter(const Collision& collision) {
  const DemolitionConnectivity* owner = owner_.get();
  if (owner == nullptr || !owner->demolishable || shards_.empty()) return;
  const float speed = collision.relativeVelocity.magnitude();
  const float impulse = collision.impulse.magnitude();
  for (const ContactPoint& contact : collision.contacts) {
    const Collider* collider = contact.thisCollider.get();
    const DemolitionRigid* shard = collider != nullptr ? collider->getComponent<DemolitionRigid>() : nullptr;
    // The contact must be on a massive fragment of this very cluster; the mass test also protects
    // the division below.
    if (shard == nullptr || shard->cluster() != this || shard->fragmentMass() <= 0.0f) continue;
    // The weaker measure decides. An impact speed of 10 with an impulse of 6 on a mass of 2 counts
    // as min(10, 3) = 3, so a fast but light touch does little.
    const float blow = std::min(speed, impulse / shard->fragmentMass());
    const float solidity = shard->solidityLimit();
    if (blow <= solidity) continue;
    // A blow of 3 against a solidity of 2 reaches 1.5 fragment sizes; a blow of 10 would give 5
    // and is limited to 3.
    const float reach = fragmentSize(*shard) * std::clamp(blow / solidity, 1.0f, maxReachFactor);
    // Only recorded here, so the cluster is not taken apart while the contacts are still being
    // read.
    blows_.push_back({owner->indexOf(*shard), contact.point, reach});
  }
}

void DemolitionCluster::fixedUpdate() {
  if (blows_.empty()) return;
  const DemolitionConnectivity* owner = owner_.get();
  std::vector<int> broken;
  for (const Blow& blow : blows_) {
    // Walking the current members skips a struck fragment that has left since the blow. Distance
    // is measured to a fragment's position, so the struck one is matched by index, as its position
    // may lie beyond the reach. Overlapping blows add a fragment once.
    for (int index : shards_) {
      const DemolitionRigid* shard = owner != nullptr ? owner->rigidList[index].get() : nullptr;
      if (shard == nullptr) continue;
      const bool struck =
          index == blow.shard || (shard->transform().position() - blow.point).magnitude() <= blow.reach;
      if (struck && std::find(broken.begin(), broken.end(), index) == broken.end()) broken.push_back(index);
    }
  }
  // Cleared before breaking, so that no blow is applied again at the next step.
  blows_.clear();
  if (!broken.empty()) breakShards(broken);
}

}  // namespace plat
