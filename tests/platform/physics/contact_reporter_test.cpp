// The trigger and collision calls made after each step.

#include "platform/physics/collision.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

#include "physics_test.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/script.hpp"

namespace plat::test {
namespace {

// Writes every physics call it hears to a shared list: "<kind> <listener> <other>".
class Recorder : public Script {
 public:
  static inline std::vector<std::string> heard;
  static inline std::vector<Collision> collisions;
  static inline std::vector<float> enterX;
  std::function<void()> onEnter;

  void onTriggerEnter(Collider& other) override {
    heard.push_back("trigger-enter " + gameObject().name() + " " + other.gameObject().name());
    enterX.push_back(transform().position().x);
    if (onEnter) onEnter();
  }
  void onTriggerExit(Collider& other) override {
    heard.push_back("trigger-exit " + gameObject().name() + " " + other.gameObject().name());
  }
  void onCollisionEnter(const Collision& c) override {
    heard.push_back("collision-enter " + gameObject().name() + " " + c.gameObject->name());
    collisions.push_back(c);
    if (onEnter) onEnter();
  }
  void onCollisionExit(const Collision& c) override {
    heard.push_back("collision-exit " + gameObject().name() + " " + c.gameObject->name());
    collisions.push_back(c);
  }
};

class ContactReporterTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Recorder::heard.clear();
    Recorder::collisions.clear();
    Recorder::enterX.clear();
  }
  int count(const std::string& line) const {
    return static_cast<int>(std::ranges::count(Recorder::heard, line));
  }
};

TEST_F(ContactReporterTest, TriggerCrossingEntersAndExitsExactlyOnce) {
  Physics::setGravity(Vector3::zero());
  GameObject& gate = box("Gate", {0, 0, 0});
  gate.getComponent<Collider>()->setIsTrigger(true);
  gate.addComponent<Recorder>();
  GameObject& ball = sphere("Ball", {-3, 0, 0}, 0.25f);
  body(ball).setVelocity({5, 0, 0});
  ball.addComponent<Recorder>();
  int enterStep = -1;
  int exitStep = -1;
  for (int n = 1; n <= 60; ++n) {
    const auto before = Recorder::heard.size();
    Physics::simulate(dt);
    for (auto i = before; i < Recorder::heard.size(); ++i) {
      if (Recorder::heard[i].starts_with("trigger-enter") && enterStep < 0) enterStep = n;
      if (Recorder::heard[i].starts_with("trigger-exit") && exitStep < 0) exitStep = n;
    }
  }
  EXPECT_EQ(count("trigger-enter Gate Ball"), 1);
  EXPECT_EQ(count("trigger-enter Ball Gate"), 1);
  EXPECT_EQ(count("trigger-exit Gate Ball"), 1);
  EXPECT_EQ(count("trigger-exit Ball Gate"), 1);
  EXPECT_EQ(Recorder::heard.size(), 4u);
  // x_n = -3 + 0.1 n. The ball first overlaps the gate (x >= -0.75) after step 23 and
  // last overlaps it (x <= 0.75) after step 37; a step reports the contacts it started
  // from, and an ended contact may linger one step in Bullet's contact cache.
  EXPECT_EQ(enterStep, 24);
  EXPECT_GE(exitStep, 39);
  EXPECT_LE(exitStep, 40);
}

TEST_F(ContactReporterTest, CollisionCarriesTheOtherSideContactsAndImpulse) {
  GameObject& ground = floor();
  ground.addComponent<Recorder>();
  GameObject& crate = box("Crate", {0, 1, 0});
  Rigidbody& rb = body(crate, 2.0f);
  crate.addComponent<Recorder>();
  steps(40);
  ASSERT_EQ(count("collision-enter Floor Crate"), 1);
  ASSERT_EQ(count("collision-enter Crate Floor"), 1);
  const Collision* forCrate = nullptr;
  const Collision* forFloor = nullptr;
  for (const Collision& c : Recorder::collisions) (c.gameObject.get() == &ground ? forCrate : forFloor) = &c;
  ASSERT_NE(forCrate, nullptr);
  ASSERT_NE(forFloor, nullptr);
  EXPECT_EQ(forCrate->collider.get(), ground.getComponent<Collider>());
  EXPECT_FALSE(forCrate->rigidbody);
  EXPECT_EQ(forFloor->rigidbody.get(), &rb);
  ASSERT_FALSE(forCrate->contacts.empty());
  for (const ContactPoint& p : forCrate->contacts) {
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(p.point.y, 0.0f, 0.02f);
    EXPECT_EQ(p.thisCollider.get(), crate.getComponent<Collider>());
  }
  // The crate fell 0.5 m: it met the floor at about sqrt(2 g h) = 3.1 m/s, which is upwards
  // relative to the crate.
  EXPECT_NEAR(forCrate->relativeVelocity.y, 3.1f, 0.35f);
  EXPECT_NEAR(forFloor->relativeVelocity.y, -3.1f, 0.35f);
  EXPECT_GT(forCrate->impulse.y, 0.0f);
  EXPECT_LT(forFloor->impulse.y, 0.0f);

  // Lifted off, the pair ends with exits on both sides.
  rb.setPosition({0, 5, 0});
  rb.setVelocity(Vector3::zero());
  steps(2);
  EXPECT_EQ(count("collision-exit Floor Crate"), 1);
  EXPECT_EQ(count("collision-exit Crate Floor"), 1);
  EXPECT_TRUE(Recorder::collisions.back().contacts.empty());
}

TEST_F(ContactReporterTest, CallsReachTheBodyObjectAndNeedABody) {
  Physics::setGravity(Vector3::zero());
  GameObject& zone = box("Zone", {0, 0, 0}, {4, 4, 4});
  zone.getComponent<Collider>()->setIsTrigger(true);
  zone.addComponent<Recorder>();
  // A body whose collider sits on a child: both objects hear the call.
  GameObject& cart = GameObject::create("Cart");
  cart.transform().setPosition({0, 0, 0});
  body(cart);
  cart.addComponent<Recorder>();
  GameObject& wheel = sphere("Wheel", {0, 0, 0}, 0.5f);
  wheel.transform().setParent(&cart.transform());
  wheel.addComponent<Recorder>();
  // Two static colliders: no call between them.
  GameObject& post = box("Post", {1, 0, 0});
  post.addComponent<Recorder>();
  steps(2);
  EXPECT_EQ(count("trigger-enter Zone Wheel"), 1);
  EXPECT_EQ(count("trigger-enter Wheel Zone"), 1);
  EXPECT_EQ(count("trigger-enter Cart Zone"), 1);
  EXPECT_EQ(count("trigger-enter Zone Post"), 0);
  EXPECT_EQ(count("trigger-enter Post Zone"), 0);
}

TEST_F(ContactReporterTest, TriggerOnABodysChildMovesWithTheBody) {
  box("Pad", {0, 0, 0});
  GameObject& probe = box("Probe", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
  body(probe);
  probe.addComponent<Recorder>();
  GameObject& feeler = sphere("Feeler", {0, 4, 0}, 0.25f);
  feeler.getComponent<Collider>()->setIsTrigger(true);
  feeler.transform().setParent(&probe.transform());
  int enterStep = -1;
  for (int n = 1; n <= 80 && enterStep < 0; ++n) {
    Physics::simulate(dt);
    if (count("trigger-enter Probe Pad") == 1) enterStep = n;
  }
  // The feeler, 1 below the probe, reaches the pad's top (y = 0.5) when the probe has
  // fallen 3.25: after about sqrt(2 x 3.25 / 9.81) / 0.02 = 41 steps.
  EXPECT_GE(enterStep, 40);
  EXPECT_LE(enterStep, 43);
  steps(100);
  // The probe itself comes to rest on the pad, the feeler inside it.
  EXPECT_NEAR(probe.transform().position().y, 0.75f, 0.03f);
  EXPECT_EQ(count("collision-enter Probe Pad"), 1);
  EXPECT_EQ(count("trigger-exit Probe Pad"), 0);
}

TEST_F(ContactReporterTest, KinematicTriggerBodyMeetsStaticColliders) {
  box("Wall", {0, 0, 0});
  GameObject& hook = sphere("Hook", {-3, 0, 0}, 0.3f);
  hook.getComponent<Collider>()->setIsTrigger(true);
  body(hook).setIsKinematic(true);
  hook.addComponent<Recorder>();
  for (int i = 1; i <= 40; ++i) {
    hook.transform().setPosition({-3.0f + 0.15f * static_cast<float>(i), 0, 0});
    Physics::simulate(dt);
  }
  EXPECT_EQ(count("trigger-enter Hook Wall"), 1);
  EXPECT_EQ(count("trigger-exit Hook Wall"), 1);
}

TEST_F(ContactReporterTest, OrderIsByRegistrationAndTheSameEveryRun) {
  Physics::setGravity(Vector3::zero());
  GameObject& zone = box("Zone", {0, 0, 0}, {10, 1, 1});
  zone.getComponent<Collider>()->setIsTrigger(true);
  zone.addComponent<Recorder>();
  float x = -3.0f;
  for (const char* name : {"C", "A", "B"}) {
    GameObject& go = sphere(name, {x, 0, 0}, 0.2f);
    x += 3.0f;
    body(go);
    go.addComponent<Recorder>();
  }
  steps(1);
  const std::vector<std::string> expected = {"trigger-enter Zone C", "trigger-enter C Zone",
                                             "trigger-enter Zone A", "trigger-enter A Zone",
                                             "trigger-enter Zone B", "trigger-enter B Zone"};
  EXPECT_EQ(Recorder::heard, expected);
}

TEST_F(ContactReporterTest, DestroyedObjectsHearNothingAndEndTheirPairsQuietly) {
  Physics::setGravity(Vector3::zero());
  GameObject& zone = box("Zone", {0, 0, 0}, {4, 4, 4});
  zone.getComponent<Collider>()->setIsTrigger(true);
  Recorder& zoneRecorder = zone.addComponent<Recorder>();
  GameObject& a = sphere("A", {0, 0, 0}, 0.2f);
  body(a);
  a.addComponent<Recorder>();
  GameObject& b = sphere("B", {1, 0, 0}, 0.2f);
  body(b);
  b.addComponent<Recorder>();
  // The zone's first call destroys B at once: B hears nothing, the zone hears no more of B.
  zoneRecorder.onEnter = [&b] { destroyImmediate(b); };
  steps(1);
  EXPECT_EQ(count("trigger-enter Zone A"), 1);
  EXPECT_EQ(count("trigger-enter A Zone"), 1);
  EXPECT_EQ(count("trigger-enter B Zone"), 0);
  EXPECT_EQ(count("trigger-enter Zone B"), 0);
  zoneRecorder.onEnter = nullptr;
  destroyImmediate(a);
  steps(3);
  EXPECT_EQ(count("trigger-exit Zone A"), 0);
  EXPECT_EQ(Recorder::heard.size(), 2u);
}

}  // namespace
}  // namespace plat::test
