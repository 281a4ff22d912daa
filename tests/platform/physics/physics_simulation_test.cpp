// The scripted and the automatic step (platform/physics/physics.hpp).

#include <gtest/gtest.h>

#include "physics_test.hpp"
#include "platform/core/time.hpp"

namespace plat::test {
namespace {

using PhysicsSimulationTest = PhysicsTest;

TEST_F(PhysicsSimulationTest, AutomaticSimulationStepsOncePerFixedStep) {
  // The fixture switched this off, and without it the frames below would not move the ball.
  Physics::setAutoSimulation(true);
  Rigidbody& rb = body(sphere("Ball", {0, 10, 0}, 0.5f));
  // Frames of exactly two fixed steps each.
  frame(2.0f * Time::fixedDeltaTime());
  frame(2.0f * Time::fixedDeltaTime());
  // Two frames of two fixed steps make four steps, each adding g times the step to the velocity.
  EXPECT_NEAR(rb.velocity().y, -9.81f * 4.0f * Time::fixedDeltaTime(), 1e-4f);
}

TEST_F(PhysicsSimulationTest, ScriptedStepNeedsAutomaticSimulationOff) {
  Rigidbody& rb = body(sphere("Ball", {0, 10, 0}, 0.5f));
  frame(2.0f * Time::fixedDeltaTime());
  // With automatic simulation off, a frame leaves the body untouched, so the value is exactly
  // zero.
  EXPECT_EQ(rb.velocity().y, 0.0f);
  Physics::setAutoSimulation(true);
  Physics::simulate(dt);
  EXPECT_TRUE(log().contains("Physics.simulate: automatic simulation is on"));
  // The refused call must not have stepped the scene.
  EXPECT_EQ(rb.velocity().y, 0.0f);
  Physics::setAutoSimulation(false);
  Physics::simulate(-1.0f);
  EXPECT_TRUE(log().contains("the step must be a positive number of seconds"));
  Physics::simulate(0.0f);
  EXPECT_EQ(rb.velocity().y, 0.0f);
  // The step is taken at the length given, not at dt: 9.81 x 0.05 = 0.49 m/s.
  Physics::simulate(0.05f);
  EXPECT_NEAR(rb.velocity().y, -9.81f * 0.05f, 1e-5f);
}

}  // namespace
}  // namespace plat::test
