/*
 * Answers ray, sweep and overlap queries against the physics scene, and passes settings and
 * scripted steps to it. A query first checks its input where it has a check, then gets the scene
 * through queryScene(), which syncs it, and gives up when there is no world. Casts shorten their
 * length with reach() and turn the fraction that comes back into a distance with makeHit().
 * Overlap queries build a temporary Bullet shape and share overlapping(), which filters, sorts and
 * removes duplicates.
 */
#include "platform/physics/physics.hpp"

#include <algorithm>
#include <cmath>

#include "base/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/detail/bullet_convert.hpp"
#include "platform/physics/detail/bullet_world.hpp"
#include "platform/physics/detail/world_queries.hpp"
#include "platform/physics/physics_scene.hpp"
#include "platform/physics/rigidbody.hpp"

namespace plat {

using detail::fromBt;
using detail::toBt;

namespace {

// Moves the layer's bit down to bit 0. With mask 36 (bits 2 and 5), layer 5 gives 36 >> 5 = 1 and
// passes; layer 3 gives 4, whose lowest bit is 0, and fails.
bool inMask(const Collider& c, int mask) {
  return ((static_cast<unsigned>(mask) >> c.gameObject().layer()) & 1u) != 0;
}

// The scene synced for a query; null when there is nothing to meet.
PhysicsScene* queryScene() {
  PhysicsScene& scene = PhysicsScene::instance();
  // The sync comes before hasWorld(), so the answer is for the scene as the query will see it.
  scene.syncForQuery();
  return scene.hasWorld() ? &scene : nullptr;
}

// How far a cast from origin can meet anything: the far corner of the world's bounds.
// Casting no farther keeps fractions (and so distances) precise for unlimited casts.
float reach(PhysicsScene& scene, Vector3 origin, float maxDistance) {
  btVector3 min;
  btVector3 max;
  scene.world().world().getBroadphase()->getBroadphaseAabb(min, max);
  const Vector3 lo = fromBt(min) - origin;
  const Vector3 hi = fromBt(max) - origin;
  // Takes the farther side on each axis. With bounds from -10 to 30 on x and an origin at 5, the
  // sides lie at -15 and 25, so x gives 25. The extra 1 puts the end of the cast beyond that
  // corner, and an infinite maxDistance becomes a finite end point.
  const Vector3 far{std::max(std::abs(lo.x), std::abs(hi.x)), std::max(std::abs(lo.y), std::abs(hi.y)),
                    std::max(std::abs(lo.z), std::abs(hi.z))};
  return std::min(maxDistance, far.magnitude() + 1.0f);
}

// The direction must be a unit vector and length the same one the cast used, because the fraction
// is a share of it: 0.5 of a length of 26 is a distance of 13.
RaycastHit makeHit(const detail::QueryHit& q, Vector3 origin, Vector3 direction, float length) {
  RaycastHit hit;
  hit.distance = q.fraction * length;
  hit.point = origin + direction * hit.distance;
  hit.normal = fromBt(q.normal).normalized();
  hit.collider = Ref<Collider>(q.collider);
  Rigidbody* body = q.collider->attachedRigidbody();
  hit.rigidbody = Ref<Rigidbody>(body);
  // A collider with a body reports the body's transform, which may belong to another object than
  // the collider's own.
  hit.transform = Ref<Transform>(body != nullptr ? body->transform() : q.collider->transform());
  return hit;
}

// Colliders touching the shape at the pose, each once, in registration order.
template <class Keep>
std::vector<Collider*> overlapping(PhysicsScene& scene, btCollisionShape& shape, const btTransform& pose,
                                   Keep keep) {
  // The probe is never added to the world and only borrows the shape, so the shape must outlive
  // this call.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  std::vector<Collider*> found;
  detail::forEachOverlap(scene.world().world(), probe, [&](const detail::CollisionProxy&, Collider& c) {
    if (keep(c)) found.push_back(&c);
  });
  // One sort serves two ends: it gives the promised order, and it brings repeats of a collider
  // together, which std::unique needs because it drops only neighbouring equals.
  std::sort(found.begin(), found.end(),
            [](const Collider* a, const Collider* b) { return a->instanceId() < b->instanceId(); });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// Slots beyond the returned count keep what they held before, so callers must read only that many.
// An empty buffer gives 0.
int fill(const std::vector<Collider*>& found, std::span<Ref<Collider>> results) {
  const std::size_t n = std::min(found.size(), results.size());
  for (std::size_t i = 0; i < n; ++i) results[i] = Ref<Collider>(found[i]);
  return static_cast<int>(n);
}

bool badRadius(float radius, const char* query) {
  // NaN fails the comparison and infinity fails isfinite, so both are refused along with negative
  // values. Zero is accepted.
  if (radius >= 0.0f && std::isfinite(radius)) return false;
  base::Log::error(std::string("Physics.") + query + ": the radius must not be negative");
  return true;
}

}  // namespace

bool Physics::autoSimulation() { return PhysicsScene::instance().autoSimulation(); }
void Physics::setAutoSimulation(bool on) { PhysicsScene::instance().setAutoSimulation(on); }

void Physics::simulate(float dt) {
  PhysicsScene& scene = PhysicsScene::instance();
  if (scene.autoSimulation()) {
    base::Log::error("Physics.simulate: automatic simulation is on; turn it off to step by script");
    return;
  }
  scene.step(dt);
}

Vector3 Physics::gravity() { return PhysicsScene::instance().gravity(); }
void Physics::setGravity(Vector3 gravity) { PhysicsScene::instance().setGravity(gravity); }

void Physics::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsScene& scene = PhysicsScene::instance();
  // The matrix records which layers collide while this call speaks of ignoring, hence the
  // negation. Refiltering must follow the write so that it works from the new setting.
  scene.matrix().setCollides(layer1, layer2, !ignore);
  scene.refilterAll();
}

bool Physics::getIgnoreLayerCollision(int layer1, int layer2) {
  return !PhysicsScene::instance().matrix().collides(layer1, layer2);
}

bool Physics::raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  // Cleared before any return, so a miss never leaves the caller with an earlier hit.
  hit = RaycastHit();
  const Vector3 dir = direction.normalized();
  // Written as a negated comparison so that a NaN distance is refused as well as zero and negative
  // ones.
  if (dir == Vector3::zero() || !(maxDistance > 0.0f)) return false;
  PhysicsScene* scene = queryScene();
  if (scene == nullptr) return false;
  const float length = reach(*scene, origin, maxDistance);
  if (!(length > 0.0f)) return false;
  detail::QueryHit q;
  const bool found = detail::rayClosest(
      scene->world().world(), toBt(origin), toBt(origin + dir * length),
      [layerMask](const detail::CollisionProxy&, const Collider& c) { return inMask(c, layerMask); }, q);
  if (!found) return false;
  hit = makeHit(q, origin, dir, length);
  return true;
}

bool Physics::raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  RaycastHit hit;
  return raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  return raycast(ray.origin(), ray.direction(), hit, maxDistance, layerMask);
}

bool Physics::sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask) {
  hit = RaycastHit();
  if (badRadius(radius, "sphereCast")) return false;
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !(maxDistance > 0.0f)) return false;
  PhysicsScene* scene = queryScene();
  if (scene == nullptr) return false;
  const float length = reach(*scene, origin, maxDistance);
  if (!(length > 0.0f)) return false;
  btSphereShape sphere(radius);
  const btTransform start = toBt(origin, Quaternion::identity());
  // Gathered at the same pose the sweep starts from and without the layer mask, which the sweep's
  // own filter applies.
  const std::vector<Collider*> atStart =
      overlapping(*scene, sphere, start, [](const Collider&) { return true; });
  detail::QueryHit q;
  const bool found = detail::sweepClosest(
      scene->world().world(), sphere, start, toBt(origin + dir * length, Quaternion::identity()),
      [&](const detail::CollisionProxy&, const Collider& c, float fraction) {
        // The test is handed to the sweep instead of being applied to its single result, since a
        // refused nearest collider would otherwise hide an acceptable one behind it.
        return fraction > 0.0f && inMask(c, layerMask) &&
               std::find(atStart.begin(), atStart.end(), &c) == atStart.end();
      },
      q);
  if (!found) return false;
  hit = makeHit(q, origin, dir, length);
  // makeHit() put the point on the path of the sphere's centre; this replaces it with the contact
  // point. The distance remains the centre's travel: a sphere of radius 1 meeting a flat wall 10
  // ahead reports about 9, with the point on the wall.
  hit.point = fromBt(q.point);
  return true;
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vector3 position, float radius, int layerMask) {
  std::vector<Ref<Collider>> out;
  if (badRadius(radius, "overlapSphere")) return out;
  PhysicsScene* scene = queryScene();
  if (scene == nullptr) return out;
  btSphereShape sphere(radius);
  for (Collider* c : overlapping(*scene, sphere, toBt(position, Quaternion::identity()),
                                 [layerMask](const Collider& c) { return inMask(c, layerMask); }))
    out.emplace_back(c);
  return out;
}

int Physics::overlapSphereNonAlloc(Vector3 position, float radius, std::span<Ref<Collider>> results,
                                   int layerMask) {
  if (badRadius(radius, "overlapSphereNonAlloc")) return 0;
  PhysicsScene* scene = queryScene();
  if (scene == nullptr) return 0;
  btSphereShape sphere(radius);
  // All overlaps are gathered and sorted before fill() cuts them, so a short buffer gets those
  // with the lowest instance ids.
  return fill(overlapping(*scene, sphere, toBt(position, Quaternion::identity()),
                          [layerMask](const Collider& c) { return inMask(c, layerMask); }),
              results);
}

int Physics::overlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                Quaternion orientation, int layerMask) {
  PhysicsScene* scene = queryScene();
  if (scene == nullptr) return 0;
  // Signs are dropped, so half extents of (-1, 2, 3) make the same box as (1, 2, 3).
  btBoxShape box(btVector3(std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z)));
  return fill(overlapping(*scene, box, toBt(center, orientation.normalized()),
                          [layerMask](const Collider& c) { return inMask(c, layerMask); }),
              results);
}

int Physics::overlapCapsuleNonAlloc(Vector3 point0, Vector3 point1, float radius,
                                    std::span<Ref<Collider>> results, int layerMask) {
  if (badRadius(radius, "overlapCapsuleNonAlloc")) return 0;
  PhysicsScene* scene = queryScene();
  if (scene == nullptr) return 0;
  const Vector3 axis = point1 - point0;
  // Bullet's capsule stands along y, and its height is the distance between the end spheres'
  // centres, without the caps. Points (0, 0, 0) and (4, 0, 0) with radius 1 give height 4 and a
  // total length of 6, turned from up to x and centred at (2, 0, 0).
  btCapsuleShape capsule(radius, axis.magnitude());
  const Quaternion turn = Quaternion::fromToRotation(Vector3::up(), axis);
  return fill(overlapping(*scene, capsule, toBt((point0 + point1) * 0.5f, turn),
                          [layerMask](const Collider& c) { return inMask(c, layerMask); }),
              results);
}

}  // namespace plat
