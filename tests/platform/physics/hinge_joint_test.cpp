/*
 * Builds small scenes with a hinge on one object and steps them by hand, then compares the
 * resulting poses with simple mechanics. The fixture turns automatic simulation off, so nothing
 * moves between the explicit steps. Gravity stays on only where it drives the test: it swings the
 * pendulum, and it would pull down a body that its hinge failed to hold. The last two tests cover
 * a hinge that has lost its connected body or has no body of its own, where a log line is expected
 * and not a crash.
 */
#include "platform/physics/hinge_joint.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics_test.hpp"
#include "platform/core/destroy.hpp"

namespace plat::test {
namespace {

using HingeJointTest = PhysicsTest;

// The signed turn of a rotation about a unit axis, in degrees.
float turnAbout(Quaternion q, Vector3 axis) {
  // The vector part of the quaternion projected on the axis is the sine of half the turn, and w is
  // its cosine. For 45 degrees about y, q.y = 0.383 and w = 0.924, so atan2 gives 22.5 degrees,
  // which is doubled. The axis must have unit length, or the sine is scaled and the angle comes
  // out wrong.
  const float s = q.x * axis.x + q.y * axis.y + q.z * axis.z;
  return 2.0f * std::atan2(s, q.w) * 180.0f / std::numbers::pi_v<float>;
}

TEST_F(HingeJointTest, SpringSettlesTheHingeAtItsTargetAfterTheDampedOvershoot) {
  Physics::setGravity(Vector3::zero());
  GameObject& door = box("Door", {0, 0, 0});
  Rigidbody& rb = body(door);
  // Angular drag would take out energy as well, and the overshoot worked out below counts the
  // spring's damper only.
  rb.setAngularDrag(0.0f);
  HingeJoint& hinge = door.addComponent<HingeJoint>();
  hinge.setAxis({0, 1, 0});
  hinge.setUseSpring(true);
  hinge.setSpring({10.0f, 1.0f, 45.0f});
  // Unit cube, mass 1: I = 1/6, so w0 = sqrt(60) and zeta = 1 / (2 sqrt(10 / 6)) = 0.387;
  // the first peak overshoots by exp(-pi zeta / sqrt(1 - zeta^2)) = 27 %.
  float peak = 0.0f;
  // 250 steps are 5 s. The swing decays at zeta w0 = 3 per second, so it has died out well before
  // the end.
  for (int i = 0; i < 250; ++i) {
    Physics::simulate(dt);
    peak = std::max(peak, turnAbout(door.transform().rotation(), {0, 1, 0}));
  }
  EXPECT_NEAR(peak, 45.0f * 1.27f, 4.0f);
  EXPECT_NEAR(turnAbout(door.transform().rotation(), {0, 1, 0}), 45.0f, 0.5f);
  EXPECT_NEAR(rb.angularVelocity().magnitude(), 0.0f, 0.01f);
  // The hinge holds the anchor and the other two axes.
  EXPECT_NEAR(door.transform().position().magnitude(), 0.0f, 1e-3f);
  EXPECT_NEAR(turnAbout(door.transform().rotation(), {1, 0, 0}), 0.0f, 0.1f);
}

TEST_F(HingeJointTest, PendulumHeldByTheWorldSwingsAboutItsAnchor) {
  GameObject& bob = sphere("Bob", {1, 0, 0}, 0.3f);
  body(bob);
  HingeJoint& hinge = bob.addComponent<HingeJoint>();
  // The anchor is in the bob's own space: (1, 0, 0) + (-1, 0, 0) puts the pivot at the world
  // origin, at an arm's length of 1. The z axis keeps the swing in the xy plane.
  hinge.setAnchor({-1, 0, 0});
  hinge.setAxis({0, 0, 1});
  for (int i = 0; i < 100; ++i) {
    Physics::simulate(dt);
    // Within the constraint solver's give.
    ASSERT_NEAR(Vector3::distance(bob.transform().position(), Vector3::zero()), 1.0f, 0.01f) << i;
    ASSERT_NEAR(bob.transform().position().z, 0.0f, 1e-3f);
  }
  // A bob frozen at its start would pass both checks in the loop, so this one shows that it swung.
  EXPECT_LT(bob.transform().position().y, -0.2f);
}

TEST_F(HingeJointTest, ConnectedBodiesMoveTogether) {
  Physics::setGravity(Vector3::zero());
  GameObject& hook = sphere("Hook", {0, 0, 0}, 0.2f);
  Rigidbody& hookBody = body(hook);
  GameObject& piece = box("Piece", {0, 0, 1}, {0.5f, 0.5f, 0.5f});
  Rigidbody& pieceBody = body(piece);
  HingeJoint& hinge = hook.addComponent<HingeJoint>();
  hinge.setConnectedBody(&pieceBody);
  hinge.setEnableCollision(true);
  hookBody.setVelocity({0, 0, -2});
  steps(50);
  EXPECT_NEAR(Vector3::distance(hook.transform().position(), piece.transform().position()), 1.0f, 0.02f);
  // Two bodies of mass 1 share the hook's momentum, so the pair drifts at about 1 m/s and the
  // piece ends near z = 0 after one second. Left behind, it would still be at z = 1.
  EXPECT_LT(piece.transform().position().z, 0.5f);
}

TEST_F(HingeJointTest, JointToADestroyedBodyIsLoggedAndHoldsNothing) {
  Physics::setGravity(Vector3::zero());
  GameObject& hook = sphere("Hook", {0, 0, 0}, 0.2f);
  Rigidbody& hookBody = body(hook);
  GameObject& piece = box("Piece", {0, 0, 1}, {0.5f, 0.5f, 0.5f});
  HingeJoint& hinge = hook.addComponent<HingeJoint>();
  hinge.setConnectedBody(&body(piece));
  // The joint takes part in two steps first, so the destruction below hits a live joint.
  steps(2);
  destroyImmediate(piece);
  hookBody.setVelocity({0, 0, -1});
  steps(10);
  // Ten steps ran without the body, yet the message must appear once and not once per step.
  EXPECT_EQ(log().count("HingeJoint on Hook: the connected body has been destroyed"), 1);
  // Free now: the hook moves on at its own velocity.
  EXPECT_NEAR(hook.transform().position().z, -10 * dt, 1e-4f);
  EXPECT_FALSE(hinge.connectedBody());
}

TEST_F(HingeJointTest, JointWithoutABodyIsLoggedAndHoldsNothing) {
  GameObject& lonely = box("Lonely", {0, 0, 0});
  lonely.addComponent<HingeJoint>();
  steps(1);
  EXPECT_TRUE(log().contains("HingeJoint on Lonely: the object has no active Rigidbody"));
  // Given a body later, it holds it to the world.
  Rigidbody& rb = body(lonely);
  // Falling freely for 20 steps, the box would drop 9.81 x 0.02^2 x 210 = 0.82, so staying at 0
  // proves that the hinge took hold without being added again.
  steps(20);
  EXPECT_NEAR(rb.transform().position().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace plat::test
