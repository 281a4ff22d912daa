/*
 * Drives single bodies through fixed steps of 0.02 s and compares speed and position with values
 * worked out by hand. Most tests switch gravity off, so that the force, drag or move under test is
 * the only influence. Settings are changed between steps, and the next step is expected to use
 * them. Objects moved through their transform are covered for both kinds of body: a dynamic one is
 * teleported, while a kinematic one pushes what it meets.
 */
#include "platform/physics/rigidbody.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "physics_test.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/physics/hinge_joint.hpp"

namespace plat::test {
namespace {

using RigidbodyTest = PhysicsTest;

// The velocity is updated first and the position then uses the new velocity, so the ball has
// already dropped 9.81 x 0.02^2 = 0.0039 after one step. Updating the position first would leave
// it at 10.
TEST_F(RigidbodyTest, FallsAsSemiImplicitEulerPredicts) {
  GameObject& ball = sphere("Ball", {0, 10, 0}, 0.5f);
  Rigidbody& rb = body(ball);
  const float g = -9.81f;
  for (int n = 1; n <= 50; ++n) {
    Physics::simulate(dt);
    // v_n = n g dt; y_n = y_0 + g dt^2 n (n + 1) / 2.
    const float expectedY = 10.0f + g * dt * dt * static_cast<float>(n * (n + 1)) / 2.0f;
    ASSERT_NEAR(ball.transform().position().y, expectedY, 1e-4f) << "step " << n;
    ASSERT_NEAR(rb.velocity().y, g * dt * static_cast<float>(n), 1e-4f) << "step " << n;
  }
  EXPECT_EQ(ball.transform().position().x, 0.0f);
}

TEST_F(RigidbodyTest, GravityFollowsTheSettingAndTheSwitch) {
  Physics::setGravity({0, -2, 0});
  Rigidbody& falling = body(sphere("A", {0, 5, 0}, 0.5f));
  Rigidbody& floating = body(sphere("B", {5, 5, 0}, 0.5f));
  floating.setUseGravity(false);
  steps(10);
  // Ten steps of 2 x 0.02 add up to -0.4 m/s.
  EXPECT_NEAR(falling.velocity().y, -2.0f * 10 * dt, 1e-5f);
  EXPECT_EQ(floating.velocity().y, 0.0f);
  EXPECT_EQ(floating.transform().position().y, 5.0f);
  floating.setUseGravity(true);
  Physics::setGravity({0, -4, 0});
  // One step has to take up both changes, the switch and the new gravity; the body was at rest
  // until now, so it gains just 0.08 m/s.
  steps(1);
  EXPECT_NEAR(floating.velocity().y, -4.0f * dt, 1e-5f);
}

TEST_F(RigidbodyTest, ForceModesChangeTheVelocityByTheirRules) {
  struct Case {
    ForceMode mode;
    float expectedVelocity;  // after one step of dt, mass 2, push 10 along x
  };
  // The first two modes are spread over the step and scale with dt, the last two act at once;
  // Force and Impulse are divided by the mass. The speeds are 0.1, 0.2, 5 and 10.
  const Case cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * dt},
      {ForceMode::Acceleration, 10.0f * dt},
      {ForceMode::Impulse, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f},
  };
  Physics::setGravity(Vector3::zero());
  for (const Case& c : cases) {
    Rigidbody& rb = body(sphere("Ball", {0, 0, 0}, 0.5f), 2.0f);
    rb.addForce({10, 0, 0}, c.mode);
    Physics::simulate(dt);
    EXPECT_NEAR(rb.velocity().x, c.expectedVelocity, 1e-5f) << static_cast<int>(c.mode);
    // The force acted in that step only.
    Physics::simulate(dt);
    EXPECT_NEAR(rb.velocity().x, c.expectedVelocity, 1e-5f) << static_cast<int>(c.mode);
    // Each case makes its ball at the same place, so the old one has to be gone before the next is
    // created or the two would overlap and push each other.
    destroyImmediate(rb.gameObject());
  }
}

TEST_F(RigidbodyTest, ForceAtAnOffsetPointAlsoTurnsTheBody) {
  Physics::setGravity(Vector3::zero());
  Rigidbody& rb = body(box("Box", {0, 0, 0}));
  // Drag on the turn would lower the angular velocity below the exact value expected after the
  // step.
  rb.setAngularDrag(0.0f);
  rb.addForceAtPosition({0, 0, 10}, {1, 0, 0}, ForceMode::Impulse);
  Physics::simulate(dt);
  EXPECT_NEAR(rb.velocity().z, 10.0f, 1e-4f);
  // Torque = arm x impulse = (1,0,0) x (0,0,10) = (0,-10,0); unit cube inertia 1/6.
  EXPECT_NEAR(rb.angularVelocity().y, -60.0f, 1e-2f);
  EXPECT_NEAR(rb.angularVelocity().x, 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, DragSlowsByItsFactorEachStep) {
  Physics::setGravity(Vector3::zero());
  Rigidbody& rb = body(sphere("Ball", {0, 0, 0}, 0.5f));
  rb.setDrag(5.0f);
  rb.setVelocity({1, 0, 0});
  steps(3);
  // Each step multiplies the speed by 1 - 5 x 0.02 = 0.9, giving 0.729 after three. The
  // exponential law would give 0.741, far outside the tolerance.
  const float factor = 1.0f - 5.0f * dt;
  EXPECT_NEAR(rb.velocity().x, factor * factor * factor, 1e-6f);
}

TEST_F(RigidbodyTest, KinematicBodyStaysWhereItIsWhateverHitsIt) {
  floor();
  GameObject& platform = box("Platform", {0, 2, 0}, {2, 0.2f, 2});
  Rigidbody& kinematic = body(platform);
  kinematic.setIsKinematic(true);
  Rigidbody& falling = body(box("Crate", {0, 4, 0}, {0.5f, 0.5f, 0.5f}), 10.0f);
  // A kinematic body must ignore even an impulse, which would give a dynamic body of mass 1 a
  // speed of 100 m/s.
  kinematic.addForce({100, 0, 0}, ForceMode::Impulse);
  steps(150);
  EXPECT_EQ(platform.transform().position(), Vector3(0, 2, 0));
  EXPECT_EQ(platform.transform().position().y, 2.0f);
  EXPECT_EQ(kinematic.velocity(), Vector3::zero());
  // The crate rests on the platform, not on the floor.
  EXPECT_NEAR(falling.transform().position().y, 2.1f + 0.25f, 0.03f);
}

TEST_F(RigidbodyTest, MovedKinematicBodyPushesADynamicOne) {
  Physics::setGravity(Vector3::zero());
  GameObject& pusher = box("Pusher", {-1.5f, 0, 0});
  body(pusher).setIsKinematic(true);
  Rigidbody& crate = body(box("Crate", {0, 0, 0}));
  for (int i = 1; i <= 20; ++i) {
    // The pusher's front starts 0.5 short of the crate and gains 0.05 per step, so they meet after
    // about ten steps and the other ten do the pushing.
    pusher.transform().setPosition({-1.5f + 0.05f * static_cast<float>(i), 0, 0});
    Physics::simulate(dt);
  }
  // The pusher moved 2.5 m/s; the crate was pushed ahead of it.
  EXPECT_GT(crate.velocity().x, 1.0f);
  EXPECT_GT(crate.transform().position().x, 0.0f);
}

TEST_F(RigidbodyTest, KinematicSwitchAtRunTimeHandsTheBodyToGravity) {
  Rigidbody& rb = body(sphere("Ball", {0, 5, 0}, 0.5f));
  rb.setIsKinematic(true);
  steps(10);
  EXPECT_EQ(rb.transform().position().y, 5.0f);
  rb.setIsKinematic(false);
  steps(10);
  // Ten steps of free fall sum to 10 x 11 / 2 = 55 units of g dt^2, or 0.22. The kinematic steps
  // before must not have stored up any speed.
  EXPECT_NEAR(rb.transform().position().y, 5.0f - 9.81f * dt * dt * 55.0f, 1e-3f);
}

TEST_F(RigidbodyTest, AKinematicBodyMovedByItsTransformStartsAtRestWhenMadeDynamic) {
  Physics::setGravity(Vector3::zero());
  Rigidbody& rb = body(box("Hook", {0, 0, 0}));
  rb.setIsKinematic(true);
  // Each move of 0.5 in 0.02 s amounts to 25 m/s, a speed that must not be left in the body when
  // it turns dynamic.
  for (int i = 1; i <= 5; ++i) {
    rb.transform().setPosition({0.5f * static_cast<float>(i), 0, 0});
    Physics::simulate(dt);
  }
  rb.setIsKinematic(false);
  steps(10);
  EXPECT_EQ(rb.velocity(), Vector3::zero());
  EXPECT_NEAR(rb.transform().position().x, 2.5f, 1e-5f) << "it stays where its last move put it";
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsADynamicBody) {
  Physics::setGravity(Vector3::zero());
  Rigidbody& rb = body(sphere("Ball", {0, 0, 0}, 0.5f));
  rb.setVelocity({1, 0, 0});
  rb.transform().setPosition({10, 0, 0});
  Physics::simulate(dt);
  // The move keeps the velocity: the ball goes on from x = 10 and covers 1 x dt in the step.
  EXPECT_NEAR(rb.transform().position().x, 10.0f + dt, 1e-5f);
  rb.setPosition({-3, 1, 0});
  // The new position can be read back at once, without a step in between.
  EXPECT_EQ(rb.position(), Vector3(-3, 1, 0));
}

TEST_F(RigidbodyTest, SleepsAtRestAndWakesOnForce) {
  floor();
  Rigidbody& rb = body(box("Crate", {0, 0.5f, 0}));
  // The crate starts exactly on the floor and has 4 s to settle and fall asleep.
  steps(200);
  EXPECT_TRUE(rb.isSleeping());
  rb.addForce({0, 500, 0});
  // The force wakes the body when it is added, not only in the next step. A sleeping body is left
  // out of the motion, so the push would otherwise be lost.
  EXPECT_FALSE(rb.isSleeping());
  Physics::simulate(dt);
  EXPECT_GT(rb.transform().position().y, 0.5f);
  // The crate is still flying upwards here, so sleep can be forced on a moving body.
  rb.sleep();
  EXPECT_TRUE(rb.isSleeping());
  rb.wakeUp();
  EXPECT_FALSE(rb.isSleeping());
}

TEST_F(RigidbodyTest, BadMassAndDragAreLoggedAndIgnored) {
  Rigidbody& rb = body(sphere("Ball", {0, 0, 0}, 0.5f), 3.0f);
  // NaN compares false with everything, so a test for mass <= 0 alone would let it through.
  for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    rb.setMass(bad);
    EXPECT_EQ(rb.mass(), 3.0f);
  }
  // One message for each of the three bad values.
  EXPECT_EQ(log().count("the mass must be a positive number"), 3);
  rb.setDrag(-1.0f);
  EXPECT_EQ(rb.drag(), 0.0f);
  EXPECT_TRUE(log().contains("drag must not be negative"));
  // The body still falls as a 3 kg body.
  Physics::simulate(dt);
  EXPECT_NEAR(rb.velocity().y, -9.81f * dt, 1e-5f);
}

TEST_F(RigidbodyTest, DeactivatedObjectLeavesTheSimulation) {
  Rigidbody& rb = body(sphere("Ball", {0, 5, 0}, 0.5f));
  rb.gameObject().setActive(false);
  steps(10);
  // The pose is frozen while the object is inactive; reactivated, it falls again from the same
  // height.
  EXPECT_EQ(rb.transform().position().y, 5.0f);
  rb.gameObject().setActive(true);
  Physics::simulate(dt);
  EXPECT_LT(rb.transform().position().y, 5.0f);
}

TEST_F(RigidbodyTest, ACloneIsAnIndependentBodyWithTheSameSettings) {
  Physics::setGravity(Vector3::zero());
  GameObject& original = box("Crate", {0, 0, 0});
  Rigidbody& rb = body(original, 4.0f);
  rb.setDrag(0.5f);
  // Group 8 with every bit but its own in the mask: a value unlike a default, so the comparison on
  // the clone means something.
  rb.setCollisionFilter({8, ~8u});
  HingeJoint& hinge = original.addComponent<HingeJoint>();
  hinge.setAxis({0, 0, 1});
  GameObject& clone = instantiate(original, {5, 0, 0}, Quaternion::identity());
  Rigidbody& copy = *clone.getComponent<Rigidbody>();
  EXPECT_EQ(copy.mass(), 4.0f);
  EXPECT_EQ(copy.drag(), 0.5f);
  EXPECT_EQ(copy.collisionFilter(), (CollisionFilter{8, ~8u}));
  EXPECT_EQ(clone.getComponent<HingeJoint>()->axis(), Vector3(0, 0, 1));
  // The clone's collider must belong to the clone's own body. If it still pointed to the original,
  // the two would not be independent.
  EXPECT_EQ(clone.getComponent<Collider>()->attachedRigidbody(), &copy);
  // Each is held by its own hinge where it was made.
  copy.addForce({0, 10, 0}, ForceMode::VelocityChange);
  // Without its hinge the clone would rise 10 x 0.02 x 10 = 2 in these steps.
  steps(10);
  EXPECT_NEAR(clone.transform().position().y, 0.0f, 1e-3f);
  EXPECT_EQ(original.transform().position(), Vector3::zero());
  // The clone's hinge holds it at x = 5, where it was placed, and does not pull it to the
  // original's anchor at the origin.
  EXPECT_NEAR(clone.transform().position().x, 5.0f, 1e-3f);
}

}  // namespace
}  // namespace plat::test
