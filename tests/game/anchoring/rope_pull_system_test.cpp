// The pull, checked against the velocity one physics step gives a pulled body
// (dv = F / m x dt): the hook harder the farther its shooter is, its fragments
// with the unit direction to the shooter plus a constant downward force, and
// nothing while the rope is slack or for fragments that are gone or fixed.

#include "game/anchoring/rope_pull_system.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "bridge/physics/rigidbody_comp.hpp"
#include "ecs/system_manager.hpp"
#include "ecs/world.hpp"
#include "game/shooter/rope_comp.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "tests/game/game_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::TransformComp;
using Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::RigidbodyComp;
using plat::Vector3;

// Length in seconds of the physics step. Step simulates it and the expected velocities are
// multiplied by it, so both must use this one value.
constexpr float dt = 0.02f;
constexpr float pullForce = 2.0f;

// Runs RopePullSystem in a bare world, without the level. What a test measures comes from a single
// Step, in which FixedUpdate puts the forces on the bodies and the simulation turns them into
// velocities.
class RopePullSystemTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Physics advances only when Step simulates it, and without gravity, so a body starting at
    // rest gets its velocity from the pull alone.
    plat::Physics::setAutoSimulation(false);
    plat::Physics::setGravity(Vector3::zero());
    world = std::make_unique<Nuvak::Ecs::World>();
    manager = std::make_unique<Nuvak::Ecs::SystemManager>(*world);
    manager->AddSystem(std::make_unique<RopePullSystem>());
    manager->HandleInjections();
    manager->PreAwake();
    controller = world->NewEntity();
    // The force sits on the controller entity, and each hook made below names that entity as its
    // controller.
    RopeComp rope;
    rope.pullForce = pullForce;
    controller.AddComponent(rope);
    plat::GameObject& s = plat::GameObject::create("Shooter");
    s.transform().setPosition(shooterAt);
    shooter = Bind(s);
  }
  void TearDown() override {
    // The manager was built on a reference to the world, so it must go first.
    manager.reset();
    world.reset();
    GameTest::TearDown();
  }

  // A sphere with gravity off, at rest. With body false it keeps its collider but has no
  // Rigidbody, and mass is ignored; this makes the fixed fragment.
  static plat::GameObject& Ball(const char* name, Vector3 at, float mass, bool body = true) {
    plat::GameObject& ball = plat::GameObject::create(name);
    ball.transform().setPosition(at);
    ball.addComponent<plat::SphereCollider>().setRadius(0.2f);
    if (body) {
      auto& rb = ball.addComponent<plat::Rigidbody>();
      rb.setMass(mass);
      rb.setUseGravity(false);
    }
    return ball;
  }
  Entity Bind(plat::GameObject& object) {
    const Entity e = world->NewEntity();
    TransformComp t;
    t.transform = &object.transform();
    e.AddComponent(t);
    return e;
  }
  /// A hook of mass 1 anchored at `at`, its rope `pullDistance` long, holding the shards.
  Entity Hook(Vector3 at, float pullDistance, std::vector<plat::Ref<plat::Collider>> shards) {
    plat::GameObject& object = Ball("Hook", at, 1.0f);
    const Entity hook = Bind(object);
    RigidbodyComp body;
    body.yondraRigidbody = object.getComponent<plat::Rigidbody>();
    hook.AddComponent(body);
    ThrewRopeComp threw;
    threw.controller = controller;
    threw.shooter = shooter;
    threw.pullDistance = pullDistance;
    threw.pullingShards = std::move(shards);
    hook.AddComponent(threw);
    return hook;
  }
  void Step() {
    // Forces first, then the simulation. In the other order the step would run before the bodies
    // had any force, and their velocities would still be zero when read.
    manager->systems.front()->FixedUpdate();
    plat::Physics::simulate(dt);
  }
  static Vector3 Velocity(plat::GameObject& object) {
    return object.getComponent<plat::Rigidbody>()->velocity();
  }
  // Measures the length of the difference, so one tolerance covers all three axes.
  static void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(Vector3::distance(actual, expected), 0.0f, 1e-5f) << what;
  }

  std::unique_ptr<Nuvak::Ecs::World> world;
  std::unique_ptr<Nuvak::Ecs::SystemManager> manager;
  Entity controller;
  const Vector3 shooterAt{0, 1, -10};
  Entity shooter;
};

TEST_F(RopePullSystemTest, ATautRopePullsTheHookByItsLengthAndEachFragmentAlikeAndDown) {
  const Vector3 hookAt{0, 1, 0};
  plat::GameObject& near = Ball("Near", {3, 1, 0}, 2.0f);
  plat::GameObject& far = Ball("Far", {-6, 1, 8}, 2.0f);
  plat::GameObject& fixed = Ball("Fixed", {1, 1, 0}, 0.0f, false);
  plat::GameObject& gone = Ball("Gone", {-1, 1, 0}, 2.0f);
  // The shooter is 10 away and the rope 5 long, so it is taut.
  const Entity hook = Hook(hookAt, 5.0f,
                           {near.getComponent<plat::Collider>(), far.getComponent<plat::Collider>(),
                            fixed.getComponent<plat::Collider>(), gone.getComponent<plat::Collider>()});
  // Destroyed only after the hook has taken its reference, so the list holds a dead entry during
  // the step. The system has to pass over it, and over the fragment without a body, and still pull
  // the other two.
  plat::destroyImmediate(gone);
  Step();

  plat::GameObject& hookObject = hook.GetComponent<TransformComp>().transform->gameObject();
  // The vector to the shooter is (0, 0, -10), so the force is -20 along z and one step gives the
  // mass of 1 a velocity of -0.4.
  ExpectNear(Velocity(hookObject), (shooterAt - hookAt) * pullForce / 1.0f * dt, "the hook, unnormalized");
  for (plat::GameObject* shard : {&near, &far}) {
    const Vector3 dir = (shooterAt - shard->transform().position()).normalized();
    const Vector3 force = dir * pullForce + Vector3{0, -1, 0};
    ExpectNear(Velocity(*shard), force / 2.0f * dt, shard->name().c_str());
  }
  // Both fragments lie at the shooter's height, so the pull is level and at a right angle to the
  // downward force. The total is sqrt(2 x 2 + 1 x 1), about 2.236, and the speed 2.236 / 2 x 0.02,
  // about 0.0224, for each.
  EXPECT_NEAR(Velocity(near).magnitude(), Velocity(far).magnitude(), 1e-6f) << "whatever their distance";
}

TEST_F(RopePullSystemTest, ASlackRopePullsNothing) {
  struct Case {
    Vector3 hookAt;
    float pullDistance;
  };
  // Both 10 from the shooter: with 11 of rope, and with exactly 10.
  const Case cases[] = {{{0, 1, 0}, 11.0f}, {{10, 1, -10}, 10.0f}};
  // The second case is the boundary: a distance equal to the rope's length still counts as slack.
  // Its hook lies straight along x from the shooter, so the distance comes out as exactly 10.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pullDistance);
    plat::GameObject& shard = Ball("Shard", c.hookAt + Vector3{0, 3, 0}, 2.0f);
    const Entity hook = Hook(c.hookAt, c.pullDistance, {shard.getComponent<plat::Collider>()});
    Step();
    // Exact zero can be asked for, since without gravity or a pull nothing acts on the bodies.
    EXPECT_EQ(Velocity(hook.GetComponent<TransformComp>().transform->gameObject()), Vector3::zero());
    EXPECT_EQ(Velocity(shard), Vector3::zero());
  }
}

}  // namespace
}  // namespace TheGame::Scripts::test
