/*
 * Runs the Box2D world for the registered 2D bodies and colliders. Components are queued by add
 * and marked by changed, and nothing is built in Box2D until step calls sync. A step then advances
 * the world, writes dynamic poses back to the transforms and reports trigger changes, in that
 * order, so scripts see the new poses. Change counts tell moves made by game code from those made
 * by the scene itself, and serial numbers identify colliders between steps.
 */
#include "platform/physics2d/physics2d_scene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/log.hpp"
#include "platform/core/script.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"

namespace plat {

namespace {

constexpr float degrees = 180.0f / std::numbers::pi_v<float>;

// Euler angles are in degrees and Box2D uses radians: 90 / 57.296 is about 1.571.
float angleOf(const Transform& t) { return t.eulerAngles().z / degrees; }
b2Vec2 toB2(Vector2 v) { return {v.x, v.y}; }
Vector2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }
Vector2 scaleOf(const Transform& t) { return t.lossyScale().xy(); }

// The pointer was stored in the fixture by buildCollider.
Collider2D* colliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// The scripts that hear a collider's calls: its object's, then its body's object's.
std::vector<Ref<Script>> listenersOf(const Collider2D& collider) {
  std::vector<Ref<Script>> out;
  for (Script* s : collider.gameObject().getComponents<Script>()) out.emplace_back(s);
  const Rigidbody2D* body = collider.attachedRigidbody();
  // A body on the collider's own object is skipped, or its scripts would be called twice.
  if (body != nullptr && &body->gameObject() != &collider.gameObject())
    for (Script* s : body->gameObject().getComponents<Script>()) out.emplace_back(s);
  return out;
}

}  // namespace

Physics2DScene& Physics2DScene::instance() {
  // Never destroyed: components still alive when the process ends give their records back.
  static Physics2DScene* scene = new Physics2DScene();
  return *scene;
}

Physics2DScene::Physics2DScene() {
  hook_ = Player::addHook(PlayerPhase::FixedStep, [this] {
    // The mode is tested at every fixed step, so setMode needs no change to the hook.
    if (mode_ == SimulationMode2D::FixedUpdate) step(Time::fixedDeltaTime());
  });
}

void Physics2DScene::resetForTests() {
  Physics2DScene& s = instance();
  s.mode_ = SimulationMode2D::FixedUpdate;
  s.setGravity({0.0f, -9.81f});
  s.previous_.clear();
}

void Physics2DScene::setGravity(Vector2 gravity) {
  gravity_ = gravity;
  if (world_ != nullptr) world_->SetGravity(toB2(gravity));
}

b2World& Physics2DScene::world() {
  if (world_ == nullptr) world_ = std::make_unique<b2World>(toB2(gravity_));
  return *world_;
}

void Physics2DScene::add(Collider2D& c) {
  c.registered_ = true;
  c.dirty_ = true;
  // Serials grow with each registration, so a collider that is enabled again counts as a new one
  // in the trigger pairs.
  c.serial_ = ++nextSerial_;
  colliders_.push_back(&c);
}

void Physics2DScene::remove(Collider2D& c) {
  if (!c.registered_) return;
  // Its pairs go first, so removing a collider brings no exit call at the next report.
  forget(c);
  dropFixture(c);
  c.registered_ = false;
  std::erase(colliders_, &c);
  if (colliders_.empty() && bodies_.empty()) world_.reset();
}

void Physics2DScene::add(Rigidbody2D& body) {
  body.registered_ = true;
  body.dirty_ = true;
  bodies_.push_back(&body);
}

void Physics2DScene::remove(Rigidbody2D& body) {
  if (!body.registered_) return;
  // Must come before DestroyBody, which frees the body's fixtures and would leave these colliders
  // with dangling pointers. They are left dirty, so the next sync attaches them elsewhere or makes
  // them static.
  for (Collider2D* c : colliders_)
    if (c->attached_ == &body) dropFixture(*c);
  if (body.body_ != nullptr) {
    // Kept so that a body enabled again starts with the velocity it had.
    body.velocity_ = fromB2(body.body_->GetLinearVelocity());
    world_->DestroyBody(body.body_);
  }
  body.body_ = nullptr;
  body.registered_ = false;
  std::erase(bodies_, &body);
  if (colliders_.empty() && bodies_.empty()) world_.reset();
}

void Physics2DScene::changed(Collider2D& c) { c.dirty_ = true; }
void Physics2DScene::changed(Rigidbody2D& body) { body.dirty_ = true; }

void Physics2DScene::dropFixture(Collider2D& c) {
  if (c.fixture_ != nullptr && c.attached_ != nullptr && c.attached_->body_ != nullptr) {
    c.attached_->body_->DestroyFixture(c.fixture_);
    // Box2D recomputes the mass when a fixture goes, so buildBody has to put the set mass back.
    c.attached_->dirty_ = true;
  }
  if (c.staticBody_ != nullptr) world_->DestroyBody(c.staticBody_);
  c.fixture_ = nullptr;
  c.staticBody_ = nullptr;
  c.attached_ = nullptr;
  c.dirty_ = true;
}

// Finds the nearest registered body, starting at the collider's own object; an unregistered one is
// passed over and the search goes on upwards.
Rigidbody2D* Physics2DScene::findBody(const Collider2D& collider) const {
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent())
    if (Rigidbody2D* body = t->gameObject().getComponent<Rigidbody2D>(); body != nullptr && body->registered_)
      return body;
  return nullptr;
}

void Physics2DScene::buildCollider(Collider2D& c) {
  dropFixture(c);
  Rigidbody2D* body = findBody(c);
  const Transform& t = c.transform();
  b2FixtureDef def;
  def.isSensor = c.isTrigger_;
  def.density = 1.0f;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  const Vector2 scale = scaleOf(t);
  if (body != nullptr) {
    // The shape's place in the body's frame.
    const Transform& bt = body->transform();
    const Vector3 world = t.transformPoint(Vector3(c.offset_));
    // For an unturned, unscaled body at (10, 0), a world point of (12, 1) becomes (2, 1).
    const Vector3 local = bt.inverseTransformDirection(world - bt.position());
    c.addShape(*body->body_, def, local.xy(), angleOf(t) - angleOf(bt), scale);
    // Box2D puts a new fixture at the head of the list, so this is the one just made. It relies on
    // addShape creating exactly one fixture.
    c.fixture_ = body->body_->GetFixtureList();
    body->dirty_ = true;
  } else {
    b2BodyDef bodyDef;
    bodyDef.type = b2_staticBody;
    bodyDef.position = toB2(t.position().xy());
    bodyDef.angle = angleOf(t);
    c.staticBody_ = world().CreateBody(&bodyDef);
    // The static body already carries the rotation, so the angle is 0; an offset of (1, 2) at
    // scale (2, 3) becomes (2, 6).
    c.addShape(*c.staticBody_, def, Vector2::scale(c.offset_, scale), 0.0f, scale);
    c.fixture_ = c.staticBody_->GetFixtureList();
  }
  c.attached_ = body;
  c.builtScale_ = scale;
  c.seenChange_ = t.changeCount();
  c.dirty_ = false;
}

void Physics2DScene::buildBody(Rigidbody2D& body) {
  b2Body& b = *body.body_;
  b.SetType(body.isKinematic_ ? b2_kinematicBody : b2_dynamicBody);
  b.SetGravityScale(body.gravityScale_);
  // Goes back to the unit-density mass, so the scaling below does not start from a mass set
  // earlier.
  b.ResetMassData();
  if (!body.isKinematic_) {
    b2MassData mass;
    b.GetMassData(&mass);
    // Fixtures have unit density: scale to the body's mass.
    if (mass.mass > 0.0f) mass.I *= body.mass_ / mass.mass;
    mass.mass = body.mass_;
    b.SetMassData(&mass);
  }
  b.SetAwake(true);
  body.dirty_ = false;
}

// The order matters: buildCollider needs its body to exist in Box2D, and it marks that body dirty,
// so masses are set after the colliders are built. Moved transforms are applied last.
void Physics2DScene::sync() {
  for (Rigidbody2D* body : bodies_) {
    if (body->body_ != nullptr) continue;
    const Transform& t = body->transform();
    b2BodyDef def;
    def.type = body->isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position = toB2(t.position().xy());
    def.angle = angleOf(t);
    def.linearVelocity = toB2(body->velocity_);
    body->body_ = world().CreateBody(&def);
    body->seenChange_ = t.changeCount();
    body->dirty_ = true;
  }
  for (Collider2D* c : colliders_) {
    const Transform& t = c->transform();
    // A collider is rebuilt when marked, when its nearest body differs or when its world scale
    // changed; moving it within its body is not noticed here.
    if (!c->dirty_ && findBody(*c) == c->attached_ && scaleOf(t) == c->builtScale_) continue;
    buildCollider(*c);
  }
  for (Rigidbody2D* body : bodies_)
    if (body->dirty_) buildBody(*body);
  for (Rigidbody2D* body : bodies_) {
    const Transform& t = body->transform();
    if (t.changeCount() == body->seenChange_) continue;
    // The count differs because something other than writeBack moved the transform. SetTransform
    // leaves the velocity as it is.
    body->body_->SetTransform(toB2(t.position().xy()), angleOf(t));
    body->body_->SetAwake(true);
    body->seenChange_ = t.changeCount();
  }
  for (Collider2D* c : colliders_) {
    const Transform& t = c->transform();
    if (c->staticBody_ == nullptr || t.changeCount() == c->seenChange_) continue;
    c->staticBody_->SetTransform(toB2(t.position().xy()), angleOf(t));
    c->seenChange_ = t.changeCount();
  }
}

void Physics2DScene::writeBack() {
  for (Rigidbody2D* body : bodies_) {
    // A kinematic body follows its transform, so nothing flows back.
    if (body->isKinematic_) continue;
    const b2Body& b = *body->body_;
    Transform& t = body->transform();
    const Vector3 p = t.position();
    // Depth is kept, but the rotation becomes a pure turn about z.
    t.setPositionAndRotation({b.GetPosition().x, b.GetPosition().y, p.z},
                             Quaternion::euler(0, 0, b.GetAngle() * degrees));
    // Taken after the write, otherwise the next sync would treat the scene's own move as a
    // teleport.
    body->seenChange_ = t.changeCount();
  }
}

void Physics2DScene::forget(const Collider2D& c) {
  std::erase_if(previous_, [&](const Pair& p) { return p.first == c.serial_ || p.second == c.serial_; });
}

void Physics2DScene::report() {
  std::vector<Pair> current;
  for (b2Contact* contact = world_->GetContactList(); contact != nullptr; contact = contact->GetNext()) {
    // Box2D also lists contacts whose bounding boxes merely overlap.
    if (!contact->IsTouching()) continue;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) continue;
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    // The lower serial goes first, so the same two colliders give the same pair whichever way
    // round Box2D lists them.
    if (b->serial_ < a->serial_) std::swap(a, b);
    current.push_back({a->serial_, b->serial_, Ref<Collider2D>(a), Ref<Collider2D>(b)});
  }
  // set_difference needs both lists sorted. With (1,2) and (1,3) before and (1,3) and (2,4) now,
  // (1,2) exits and (2,4) enters; exits are queued first.
  std::sort(current.begin(), current.end());
  current.erase(std::unique(current.begin(), current.end()), current.end());

  struct Event {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool enter;
  };
  std::vector<Event> events;
  std::vector<Pair> changed;
  std::set_difference(previous_.begin(), previous_.end(), current.begin(), current.end(),
                      std::back_inserter(changed));
  for (const Pair& p : changed) events.push_back({p.a, p.b, false});
  changed.clear();
  std::set_difference(current.begin(), current.end(), previous_.begin(), previous_.end(),
                      std::back_inserter(changed));
  for (const Pair& p : changed) events.push_back({p.a, p.b, true});
  // Stored before any script runs, since a script may remove a collider and forget must then edit
  // the new list.
  previous_ = std::move(current);

  for (const Event& e : events) {
    for (int side = 0; side < 2; ++side) {
      const Ref<Collider2D>& selfRef = side == 0 ? e.a : e.b;
      const Ref<Collider2D>& otherRef = side == 0 ? e.b : e.a;
      // An earlier call may have destroyed either collider.
      if (!selfRef || !otherRef) break;
      for (const Ref<Script>& ref : listenersOf(*selfRef)) {
        Script* script = ref.get();
        // Checked again for each script, because the one before it may have destroyed or disabled
        // this one, or destroyed the other collider.
        if (script == nullptr || !script->isActiveAndEnabled() || !otherRef) continue;
        if (e.enter)
          script->onTriggerEnter2D(*otherRef);
        else
          script->onTriggerExit2D(*otherRef);
      }
    }
  }
}

void Physics2DScene::step(float dt) {
  // Written as a negation so that NaN is refused too; a step of 0 is skipped without a message.
  if (!(dt > 0.0f) || !std::isfinite(dt)) {
    if (dt != 0.0f) base::Log::error("Physics2D.simulate: the step must be a positive number of seconds");
    return;
  }
  // With nothing registered the world may not exist; past this point sync is sure to have created
  // it.
  if (colliders_.empty() && bodies_.empty()) return;
  sync();
  // 8 velocity and 3 position iterations of the solver.
  world_->Step(dt, 8, 3);
  writeBack();
  report();
}

}  // namespace plat
