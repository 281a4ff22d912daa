// The 2D step, bodies, colliders and trigger calls.

#include "platform/physics2d/physics2d.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/script.hpp"
#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat::test {
namespace {

// Both callbacks write into one static list, so calls on different objects land in a single
// sequence and a test can check their order across objects. An entry reads event, listener, other
// object: "enter Gate Ball" was heard by Gate.
class Recorder2D : public Script {
 public:
  static inline std::vector<std::string> heard;
  void onTriggerEnter2D(Collider2D& other) override {
    heard.push_back("enter " + gameObject().name() + " " + other.gameObject().name());
  }
  void onTriggerExit2D(Collider2D& other) override {
    heard.push_back("exit " + gameObject().name() + " " + other.gameObject().name());
  }
};

class Physics2DTest : public testkit::EngineTest {
 protected:
  static constexpr float dt = 0.02f;
  // The base set-up runs first, then the mode becomes Script so that bodies move just when a test
  // calls steps(). The list is static and outlives a test, hence the clear.
  void SetUp() override {
    EngineTest::SetUp();
    Physics2D::setSimulationMode(SimulationMode2D::Script);
    Recorder2D::heard.clear();
  }
  // A failed ASSERT_TRUE returns from this helper alone; the calling test carries on with its own
  // checks.
  static void steps(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(Physics2D::simulate(dt));
  }
};

TEST_F(Physics2DTest, BodyFallsByTheScriptedStep) {
  GameObject& ball = GameObject::create("Ball");
  ball.transform().setPosition({0, 10, 3});
  ball.addComponent<CircleCollider2D>();
  Rigidbody2D& rb = ball.addComponent<Rigidbody2D>();
  // With n = 25 the sum is 25 * 26 / 2 = 325, so the ball drops 9.81 * 0.0004 * 325 = 1.275 and
  // ends near y = 8.725.
  steps(25);
  // Semi-implicit Euler: y = y0 + g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(ball.transform().position().y, 10.0f - 9.81f * dt * dt * 325.0f, 1e-3f);
  EXPECT_NEAR(rb.velocity().y, -9.81f * dt * 25.0f, 1e-3f);
  // The 2D step must leave the depth of the transform as it was set.
  EXPECT_EQ(ball.transform().position().z, 3.0f);
}

TEST_F(Physics2DTest, BoxRestsOnAStaticBox) {
  GameObject& ground = GameObject::create("Ground");
  // A box 1 high centred on -0.5 has its top at y = 0, so the crate's centre comes to rest half
  // its height above that, at 0.5.
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<BoxCollider2D>().setSize({20, 1});
  GameObject& crate = GameObject::create("Crate");
  crate.transform().setPosition({0, 2, 0});
  crate.addComponent<BoxCollider2D>();
  crate.addComponent<Rigidbody2D>().setMass(3.0f);
  // 150 steps are 3 s, while the fall of 1.5 units takes about 0.55 s; the rest is time to settle.
  steps(150);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(Physics2DTest, TriggerCrossingEntersAndExitsOnceOnBothSides) {
  Physics2D::setGravity({0, 0});
  GameObject& gate = GameObject::create("Gate");
  gate.addComponent<BoxCollider2D>().setIsTrigger(true);
  gate.addComponent<Recorder2D>();
  GameObject& ball = GameObject::create("Ball");
  ball.transform().setPosition({-3, 0, 0});
  ball.addComponent<CircleCollider2D>().setRadius(0.25f);
  // At 5 units per second the ball covers 6 units in 60 steps, from x = -3 to 3, so it passes
  // right through the gate.
  ball.addComponent<Rigidbody2D>().setVelocity({5, 0});
  ball.addComponent<Recorder2D>();
  steps(60);
  const std::vector<std::string> expected = {"enter Gate Ball", "enter Ball Gate", "exit Gate Ball",
                                             "exit Ball Gate"};
  // Comparing the whole list also rules out repeated enters during the overlap and fixes the
  // order, gate before ball.
  EXPECT_EQ(Recorder2D::heard, expected);
}

TEST_F(Physics2DTest, ScriptStepNeedsScriptModeAndBadInputIsLogged) {
  Physics2D::setSimulationMode(SimulationMode2D::FixedUpdate);
  EXPECT_FALSE(Physics2D::simulate(dt));
  EXPECT_TRUE(log().contains("the simulation mode is not Script"));
  GameObject& go = GameObject::create("Body");
  Rigidbody2D& rb = go.addComponent<Rigidbody2D>();
  rb.setMass(-2.0f);
  EXPECT_EQ(rb.mass(), 1.0f);
  EXPECT_TRUE(log().contains("Rigidbody2D on Body: the mass must be a positive number"));
}

TEST_F(Physics2DTest, FixedUpdateModeStepsWithTheFrameLoop) {
  Physics2D::setSimulationMode(SimulationMode2D::FixedUpdate);
  GameObject& ball = GameObject::create("Ball");
  ball.transform().setPosition({0, 10, 0});
  ball.addComponent<CircleCollider2D>();
  ball.addComponent<Rigidbody2D>();
  // Thirty frames of 1/60 s are 0.5 s, a drop of over 1.2 units. The loose bound of 9.5 avoids
  // tying the test to an exact number of fixed steps.
  frames(30);
  EXPECT_LT(ball.transform().position().y, 9.5f);
}

TEST_F(Physics2DTest, DestroyedColliderEndsItsPairWithoutCalls) {
  Physics2D::setGravity({0, 0});
  GameObject& zone = GameObject::create("Zone");
  zone.addComponent<BoxCollider2D>().setSize({4, 4});
  zone.getComponent<BoxCollider2D>()->setIsTrigger(true);
  zone.addComponent<Recorder2D>();
  GameObject& ball = GameObject::create("Ball");
  ball.addComponent<CircleCollider2D>();
  ball.addComponent<Rigidbody2D>();
  steps(2);
  EXPECT_EQ(Recorder2D::heard, std::vector<std::string>{"enter Zone Ball"});
  // The ball still overlaps the zone here, so an exit call on the zone would show up as a second
  // entry.
  destroyImmediate(ball);
  steps(2);
  EXPECT_EQ(Recorder2D::heard.size(), 1u);
}

}  // namespace
}  // namespace plat::test
