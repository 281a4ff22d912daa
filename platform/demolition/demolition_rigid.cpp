/*
 * Takes a fragment from its held state to an ordinary falling body. Initializing a root runs
 * through its direct children, and each fragment works out its mass, records its place and gets a
 * body. After that every route to breaking, whether by offset, connectivity or demolition, ends in
 * activate, or in the falling cluster that holds the fragment. Activation frees the body first and
 * then tells the root, whose connectivity component schedules a check and whose sound plays.
 */
#include "platform/demolition/demolition_rigid.hpp"

#include <cmath>

#include "base/log.hpp"
#include "platform/demolition/demolition_cluster.hpp"
#include "platform/demolition/demolition_connectivity.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace plat {

namespace {

// Inactive fragments are damped so that a glancing touch does not set them
// drifting; a pull still moves them.
constexpr float inactiveDrag = 2.0f;
constexpr float inactiveAngularDrag = 2.0f;
constexpr float activeDrag = 0.0f;
constexpr float activeAngularDrag = 0.05f;

// Sums the signed volumes of the tetrahedra between the origin and each triangle, every triple
// product being six times one volume. The hull must be closed and evenly wound; abs makes the
// direction of winding irrelevant. A unit cube sums to 6, so at scale (2, 1, 1) the result is 6 /
// 6 * 2 = 2.
float hullVolume(const MeshCollider& collider) {
  const auto& v = collider.vertices();
  const auto& t = collider.triangles();
  double total = 0;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
    total += Vector3::dot(a, Vector3::cross(b, c));
  }
  const Vector3 s = collider.transform().lossyScale();
  return static_cast<float>(std::abs(total / 6.0 * s.x * s.y * s.z));
}

}  // namespace

DemolitionRigid::DemolitionRigid(const DemolitionRigid& other)
    : Script(other),
      initialization(other.initialization),
      objectType(other.objectType),
      simulationType(other.simulationType),
      physics(other.physics),
      activation(other.activation),
      sound(other.sound) {}

float DemolitionRigid::solidityLimit() const {
  return physics.solidity > 0.0f ? physics.solidity : materialPreset(physics.materialType).solidity;
}

DemolitionCluster* DemolitionRigid::cluster() const { return cluster_.get(); }

DemolitionRigid* DemolitionRigid::root() const {
  if (objectType == ObjectType::MeshRoot) return const_cast<DemolitionRigid*>(this);
  return root_.get();
}

void DemolitionRigid::setupRoot() {
  if (objectType != ObjectType::MeshRoot) {
    base::Log::error("[DemolitionRigid] " + name() + ": set-up needs a root object (objectType MeshRoot)");
    return;
  }
  for (int i = 0; i < transform().childCount(); ++i) {
    GameObject& child = transform().getChild(i).gameObject();
    DemolitionRigid* shard = child.getComponent<DemolitionRigid>();
    if (shard == nullptr) shard = &child.addComponent<DemolitionRigid>();
    shard->initialization = initialization;
    shard->objectType = ObjectType::Mesh;
    shard->simulationType = simulationType;
    shard->physics = physics;
    // Replaces the child's whole activation block, so marks set on single fragments, such as
    // unyielding, have to be made after the set-up.
    shard->activation = activation;
    // The copy above also brought the root's activation record, which must not make a new fragment
    // count as broken.
    shard->activation.activated = false;
  }
  if (applicationIsPlaying_) initialize();
}

void DemolitionRigid::initialize() {
  if (initialized_) return;
  initialized_ = true;
  if (objectType == ObjectType::Mesh) {
    initializeFragment();
    return;
  }
  for (int i = 0; i < transform().childCount(); ++i) {
    if (auto* shard = transform().getChild(i).gameObject().getComponent<DemolitionRigid>()) {
      // Set before the child initializes, which then has no need to look for its root through the
      // parent.
      shard->root_ = this;
      shard->initialize();
    }
  }
}

void DemolitionRigid::initializeFragment() {
  // Still unset when the fragment is initialized by itself, for example by an early activate. Only
  // a direct parent that is a MeshRoot is accepted.
  if (!root_) {
    if (Transform* parent = transform().parent()) {
      auto* r = parent->gameObject().getComponent<DemolitionRigid>();
      if (r != nullptr && r->objectType == ObjectType::MeshRoot) root_ = r;
    }
  }
  const MeshCollider* collider = getComponent<MeshCollider>();
  // The fragment still counts as initialized, so this is not tried again; its mass stays 0 and no
  // body is made here.
  if (collider == nullptr) {
    base::Log::error("[DemolitionRigid] " + name() +
                     " has no mesh collider: it takes no part in the simulation");
    return;
  }
  mass_ = physics.massBy == MassBy::MassProperty
              ? physics.mass
              : materialPreset(physics.materialType).density * hullVolume(*collider);
  // Written as a negated comparison so that NaN is caught too, along with zero and negative
  // masses; isfinite catches infinity.
  if (!(mass_ > 0.0f) || !std::isfinite(mass_)) {
    base::Log::error("[DemolitionRigid] " + name() + ": mass " + std::to_string(mass_) +
                     " is not usable; 1 is used");
    mass_ = 1.0f;
  }
  place_ = transform().position();
  Rigidbody& body = makeBody();
  // The body comes out of makeBody active. A fragment whose record already says activated, such as
  // a clone of a broken one, stays that way.
  if (simulationType == SimType::Inactive && !activation.activated) setInactive(body);
}

// Reuses a body that is already there and leaves it in the active state, so a caller that wants it
// held must call setInactive afterwards.
Rigidbody& DemolitionRigid::makeBody() {
  Rigidbody* body = getComponent<Rigidbody>();
  if (body == nullptr) body = &gameObject().addComponent<Rigidbody>();
  body->setMass(mass_);
  setActive(*body);
  return *body;
}

void DemolitionRigid::setInactive(Rigidbody& body) const {
  body.setUseGravity(false);
  body.setDrag(inactiveDrag);
  body.setAngularDrag(inactiveAngularDrag);
  // The mask is every group except the static and inactive ones, so neighbours that touch at rest
  // do not push each other apart.
  body.setCollisionFilter({inactiveGroup, ~(CollisionFilter::staticGroup | inactiveGroup)});
}

void DemolitionRigid::setActive(Rigidbody& body) const {
  body.setUseGravity(true);
  body.setDrag(activeDrag);
  body.setAngularDrag(activeAngularDrag);
  body.setCollisionFilter({});
}

void DemolitionRigid::activate() {
  if (objectType == ObjectType::MeshRoot || activation.activated) return;
  // Must come before the body is set active below, because initialization may put an inactive
  // fragment's body into the held state.
  if (!initialized_) initialize();
  // Set before the steps below, so that a nested call for the same fragment returns at the guard.
  activation.activated = true;
  // Leaving the cluster comes before the lookup of the body, which has to find the fragment's own.
  if (DemolitionCluster* c = cluster()) c->release(*this);
  if (Rigidbody* body = getComponent<Rigidbody>()) setActive(*body);
  if (activation.layer >= 0) gameObject().setLayer(activation.layer);
  DemolitionRigid* r = root();
  // A fragment without a root has no building to check and no sound to play.
  if (r == nullptr) return;
  if (auto* connectivity = r->getComponent<DemolitionConnectivity>()) connectivity->requestCheck();
  if (DemolitionSound* s = r->sound.get()) s->play(transform().position());
}

void DemolitionRigid::demolish() {
  if (objectType == ObjectType::Mesh) {
    activate();
    return;
  }
  // Gathered before anything breaks, so the walk over the children is finished by then. A fragment
  // destroyed by an earlier break tests null below and is skipped.
  std::vector<Ref<DemolitionRigid>> shards;
  for (auto* shard : getComponentsInChildren<DemolitionRigid>(true)) {
    if (shard != this && shard->objectType == ObjectType::Mesh) shards.emplace_back(shard);
  }
  for (const auto& shard : shards) {
    if (!shard) continue;
    // Looked up anew for each fragment, since demolishing a cluster can affect fragments later in
    // the list.
    if (DemolitionCluster* c = shard->cluster()) {
      c->demolish();
    } else {
      shard->activate();
    }
  }
}

base::Enumerator DemolitionRigid::start() {
  if (initialization == InitType::AtStart && applicationIsPlaying_) initialize();
  return {};
}

void DemolitionRigid::fixedUpdate() {
  // Inside a falling cluster the fragment moves with the whole group, so its distance from place_
  // says nothing about its own break.
  if (objectType != ObjectType::Mesh || !initialized_ || activation.activated || cluster_) return;
  if (simulationType != SimType::Inactive || activation.byOffset <= 0.0f) return;
  // The limit itself still holds: with byOffset 0.5, a shift of 0.5 does nothing and 0.6
  // activates.
  if ((transform().position() - place_).magnitude() > activation.byOffset) activate();
}

}  // namespace plat
