/*
 * Turns the contact points Bullet holds after a step into enter and exit calls on scripts.
 * gather() lists the touching collider pairs, sorted by their serials, and report() compares that
 * list with the one kept from the previous step: pairs only in the old list end, pairs only in the
 * new one begin. Both lists must stay in Pair's order, since the comparison walks them side by
 * side. collisionFor() describes a solid pair from one side, and the deliver methods pass the
 * results to the listening scripts once all of them are built.
 */
#include "platform/physics/detail/contact_reporter.hpp"

#include <algorithm>

#include "platform/core/script.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/detail/body_record.hpp"
#include "platform/physics/detail/bullet_convert.hpp"
#include "platform/physics/detail/collider_record.hpp"
#include "platform/physics/detail/collision_proxy.hpp"
#include "platform/physics/rigidbody.hpp"

namespace plat::detail {

namespace {

// Solid pairs count up to 0.01 apart, while a trigger needs a distance of zero or less.
float thresholdFor(bool trigger) { return trigger ? 0.0f : ContactReporter::touchDistance; }

// The scripts that hear a collider's calls: its object's, then its body's object's.
std::vector<Ref<Script>> listenersOf(const Collider& collider) {
  // Held as Refs because a script called early in the list may destroy a later one; the deliver
  // methods check each before its call.
  std::vector<Ref<Script>> out;
  for (Script* s : collider.gameObject().getComponents<Script>()) out.emplace_back(s);
  const Rigidbody* body = collider.attachedRigidbody();
  // With the body on the collider's own object, its scripts are already listed and would be called
  // twice.
  if (body != nullptr && &body->gameObject() != &collider.gameObject())
    for (Script* s : body->gameObject().getComponents<Script>()) out.emplace_back(s);
  return out;
}

}  // namespace

void ContactReporter::gather(btCollisionDispatcher& dispatcher) {
  touches_.clear();
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps a manifold while two bodies are merely near, so it can be empty.
    if (m->getNumContacts() == 0) continue;
    const CollisionProxy* p0 = proxyOf(m->getBody0());
    const CollisionProxy* p1 = proxyOf(m->getBody1());
    if (p0 == nullptr || p1 == nullptr) continue;
    const bool trigger = p0->trigger || p1->trigger;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& point = m->getContactPoint(j);
      if (point.getDistance() > thresholdFor(trigger)) continue;
      const ColliderRecord* c0 = p0->part(point.m_index0);
      const ColliderRecord* c1 = p1->part(point.m_index1);
      if (c0 == nullptr || c1 == nullptr) continue;
      // Ordering by serial gives a pair the same key whichever body Bullet puts first: serials 7
      // and 3 become the pair (3, 7) with swapped set.
      const bool swapped = c1->serial < c0->serial;
      const ColliderRecord* a = swapped ? c1 : c0;
      const ColliderRecord* b = swapped ? c0 : c1;
      touches_.push_back(
          {Pair{a->serial, b->serial, trigger, Ref<Collider>(a->collider), Ref<Collider>(b->collider), a, b},
           m, swapped});
    }
  }
  // Points of one manifold were pushed one after another, and the stable sort keeps them adjacent
  // within a pair, so unique() can reduce them to one touch. Four points of one pair in one
  // manifold leave a single touch; otherwise collisionFor() would add that manifold's contacts
  // four times. A pair with two manifolds keeps two touches.
  std::stable_sort(touches_.begin(), touches_.end(),
                   [](const Touch& x, const Touch& y) { return x.pair < y.pair; });
  touches_.erase(std::unique(touches_.begin(), touches_.end(),
                             [](const Touch& x, const Touch& y) {
                               return x.pair == y.pair && x.manifold == y.manifold;
                             }),
                 touches_.end());
  current_.clear();
  for (const Touch& t : touches_)
    if (current_.empty() || !(current_.back() == t.pair)) current_.push_back(t.pair);
}

// Describes the pair as self sees it, from touches_[touchBegin, touchEnd). An empty range, as used
// for exits, adds no contacts or impulse but still sets the velocity.
Collision ContactReporter::collisionFor(const ColliderRecord& self, const ColliderRecord& other, bool selfIsA,
                                        std::size_t touchBegin, std::size_t touchEnd) const {
  Collision c;
  c.collider = Ref<Collider>(other.collider);
  const BodyRecord* otherBody = other.attached;
  const BodyRecord* selfBody = self.attached;
  c.rigidbody = Ref<Rigidbody>(otherBody != nullptr ? &otherBody->body : nullptr);
  c.gameObject = Ref<GameObject>(other.collider.gameObject());
  // The velocities the bodies met with, before the step resolved the contact.
  const Vector3 otherVelocity = otherBody != nullptr ? otherBody->velocityBeforeStep : Vector3::zero();
  const Vector3 selfVelocity = selfBody != nullptr ? selfBody->velocityBeforeStep : Vector3::zero();
  c.relativeVelocity = otherVelocity - selfVelocity;
  for (std::size_t i = touchBegin; i < touchEnd; ++i) {
    // For example, self is pair.a and the touch is swapped: true != true is false, so self is body
    // 1.
    const Touch& t = touches_[i];
    // Body 0 of the manifold is pair.a unless swapped.
    const bool selfIsBody0 = selfIsA != t.swapped;
    const CollisionProxy* p0 = proxyOf(t.manifold->getBody0());
    const CollisionProxy* p1 = proxyOf(t.manifold->getBody1());
    for (int j = 0; j < t.manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = t.manifold->getContactPoint(j);
      // The touch proves only that one point was close enough; others in its manifold may lie
      // farther off. Only solid pairs come here, so the solid distance applies.
      if (point.getDistance() > touchDistance) continue;
      const ColliderRecord* c0 = p0->part(point.m_index0);
      const ColliderRecord* c1 = p1->part(point.m_index1);
      // A compound body's manifold can hold points of several of its colliders; only those between
      // self and other belong here.
      if (selfIsBody0 ? (c0 != &self || c1 != &other) : (c1 != &self || c0 != &other)) continue;
      // The normal on body 1 points towards body 0.
      const Vector3 normalOn1 = fromBt(point.m_normalWorldOnB);
      // Turned so that it points towards self on either side, which makes the summed impulse the
      // push that self receives.
      const Vector3 normal = selfIsBody0 ? normalOn1 : -normalOn1;
      ContactPoint cp;
      cp.point = fromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      cp.normal = normal;
      cp.thisCollider = Ref<Collider>(self.collider);
      cp.otherCollider = Ref<Collider>(other.collider);
      cp.separation = point.getDistance();
      c.contacts.push_back(cp);
      c.impulse += normal * point.getAppliedImpulse();
    }
  }
  return c;
}

void ContactReporter::report(btCollisionDispatcher& dispatcher) {
  gather(dispatcher);

  struct Event {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger;
    bool enter;
    Collision forA;
    Collision forB;
  };
  std::vector<Event> events;
  std::vector<Pair> ended;
  // The trigger flag is part of the key, so a pair whose flag changed both ends and begins in the
  // same step.
  std::set_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(),
                      std::back_inserter(ended));
  for (const Pair& p : ended) {
    // collisionFor() reads the records, which are valid only while both colliders live.
    if (!p.a || !p.b) continue;
    Event e{p.a, p.b, p.trigger, false, {}, {}};
    if (!p.trigger) {
      e.forA = collisionFor(*p.recordA, *p.recordB, true, 0, 0);
      e.forB = collisionFor(*p.recordB, *p.recordA, false, 0, 0);
    }
    events.push_back(std::move(e));
  }
  // Both cursors only move forward, as the three lists share one order. For touches P, P, Q, pair
  // P gets the range 0 to 2 and Q gets 2 to 3.
  std::size_t touch = 0;
  auto previous = previous_.begin();
  for (const Pair& p : current_) {
    const std::size_t begin = touch;
    while (touch < touches_.size() && touches_[touch].pair == p) ++touch;
    while (previous != previous_.end() && *previous < p) ++previous;
    // Touching before and now: no call, though the touch cursor has already moved past this pair's
    // run.
    if (previous != previous_.end() && *previous == p) continue;
    Event e{p.a, p.b, p.trigger, true, {}, {}};
    if (!p.trigger) {
      e.forA = collisionFor(*p.recordA, *p.recordB, true, begin, touch);
      e.forB = collisionFor(*p.recordB, *p.recordA, false, begin, touch);
    }
    events.push_back(std::move(e));
  }
  // Stored before the calls, so that a forget() or clear() made during them acts on the new list
  // and is not overwritten afterwards.
  previous_ = current_;

  // Every record is made before the first call: a call may change the world.
  for (const Event& e : events) {
    for (int side = 0; side < 2; ++side) {
      Collider* self = (side == 0 ? e.a : e.b).get();
      Collider* other = (side == 0 ? e.b : e.a).get();
      // Looked up again for each side, since the first side's scripts may have destroyed either
      // collider.
      if (self == nullptr || other == nullptr) break;
      if (e.trigger)
        deliverTrigger(*self, *other, e.enter);
      else
        deliverCollision(*self, side == 0 ? e.forA : e.forB, e.enter);
    }
  }
}

// The reference to other is passed on only while otherRef holds, because any script in the loop
// may destroy that collider.
void ContactReporter::deliverTrigger(Collider& self, Collider& other, bool enter) {
  const Ref<Collider> otherRef(other);
  for (const Ref<Script>& ref : listenersOf(self)) {
    Script* script = ref.get();
    if (script == nullptr || !script->isActiveAndEnabled() || !otherRef) continue;
    if (enter)
      script->onTriggerEnter(other);
    else
      script->onTriggerExit(other);
  }
}

// Each script gets the same record made before the calls, so its values do not follow changes made
// by earlier scripts.
void ContactReporter::deliverCollision(Collider& self, const Collision& collision, bool enter) {
  for (const Ref<Script>& ref : listenersOf(self)) {
    Script* script = ref.get();
    if (script == nullptr || !script->isActiveAndEnabled()) continue;
    if (enter)
      script->onCollisionEnter(collision);
    else
      script->onCollisionExit(collision);
  }
}

// Without its pairs in previous_, the next report() finds nothing to end for this collider, and a
// later touch counts as a new enter. Erasing keeps the remaining pairs sorted.
void ContactReporter::forget(const ColliderRecord& collider) {
  std::erase_if(previous_,
                [&](const Pair& p) { return p.first == collider.serial || p.second == collider.serial; });
}

}  // namespace plat::detail
