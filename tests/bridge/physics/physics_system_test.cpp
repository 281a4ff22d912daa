// The scripted step: automatic simulation off, one 3D and one 2D step of the
// stored fixed step per fixed update, and 2D trigger contacts delivered as
// events like the 3D ones.

#include "bridge/physics/physics_system.hpp"

#include <gtest/gtest.h>

#include "bridge/physics/trigger_serialized.hpp"
#include "bridge/physics/trigger_serialized2d.hpp"
#include "bridge/systems/level_loading_system.hpp"
#include "bridge/systems/transform_system.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "tests/bridge/physics/physics_events_test.hpp"

namespace BridgeTest {
namespace {

using PhysicsSystemTest = PhysicsEventsTest;

// The test calls nothing on the physics system itself: both engine settings are already switched
// when the fixture's SetUp has finished.
TEST_F(PhysicsSystemTest, PreAwakeLeavesSteppingToTheSystem) {
  EXPECT_FALSE(plat::Physics::autoSimulation());
  EXPECT_EQ(plat::SimulationMode2D::Script, plat::Physics2D::simulationMode());
  // The frame loop no longer steps: a falling body stays where it is.
  plat::GameObject& rock = plat::testkit::SceneBuilder("Rock")
                               .at(Vector3(0, 10, 0))
                               .add<plat::SphereCollider>()
                               .add<plat::Rigidbody>()
                               .build();
  // The rock keeps its gravity and the test does not call the physics system, so a fall in these
  // five frames could come only from the engine stepping by itself.
  frames(5);
  EXPECT_FLOAT_EQ(10.0f, rock.transform().position().y);
}

TEST_F(PhysicsSystemTest, EachFixedUpdateStepsBothWorldsByTheStoredFixedStep) {
  plat::GameObject& rock = plat::testkit::SceneBuilder("Rock")
                               .at(Vector3(0, 10, 0))
                               .add<plat::SphereCollider>()
                               .add<plat::Rigidbody>()
                               .build();
  plat::GameObject& chip = plat::testkit::SceneBuilder("Chip")
                               .at(Vector3(0, 10, 0))
                               .add<plat::CircleCollider2D>()
                               .add<plat::Rigidbody2D>()
                               .build();
  // The two steps are far apart so that a mix-up shows: four steps of 0.05 give a fall of about
  // 0.245, while four steps of 0.5 would give about 24.5.
  DTime::fixedDeltaTime = 0.05f;
  DTime::deltaTime = 0.5f;  // not the frame step
  Steps(4);
  // Semi-implicit Euler: after n steps of dt the fall is g dt^2 n (n + 1) / 2.
  const float fall = 9.81f * 0.05f * 0.05f * 10.0f;
  // With n = 4 the factor n (n + 1) / 2 is 10, so both bodies should be near 9.755. Stepping twice
  // per fixed update would make n = 8 and the factor 36, far outside the tolerance.
  EXPECT_NEAR(10.0f - fall, rock.transform().position().y, 1e-3f);
  EXPECT_NEAR(10.0f - fall, chip.transform().position().y, 1e-3f);
}

TEST_F(PhysicsSystemTest, TwoDimensionalTriggerContactsBecomeEvents) {
  plat::GameObject& gate = plat::testkit::SceneBuilder("Gate")
                               .add<plat::BoxCollider2D>([](plat::BoxCollider2D& b) { b.setIsTrigger(true); })
                               .add<TriggerSerialized2D>()
                               .build();
  const Entity e = Bind(gate);
  plat::GameObject& ball = plat::testkit::SceneBuilder("Ball2D")
                               .at(Vector3(-3, 0, 0))
                               .add<plat::CircleCollider2D>()
                               .add<plat::Rigidbody2D>([](plat::Rigidbody2D& b) { b.setGravityScale(0); })
                               .build();
  // At 6 units per second and two steps of 0.02 per frame, the ball moves 0.24 a frame. Over 40
  // frames it goes from x = -3 to about 6.6, through the gate and well clear of it.
  ball.getComponent<plat::Rigidbody2D>()->setVelocity(plat::Vector2(6, 0));
  int entered = 0;
  int exited = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Steps(2);
    Produce();
    if (e.HasComponent<TriggerEnteredEventComp2D>()) {
      // Adds up colliders rather than frames with an event, so the final count of 1 rules out both
      // a repeated event and a collider listed twice.
      entered += static_cast<int>(e.GetComponent<TriggerEnteredEventComp2D>().colliders.size());
      EXPECT_EQ(&ball, &e.GetComponent<TriggerEnteredEventComp2D>().colliders[0]->gameObject());
    }
    if (e.HasComponent<TriggerExitEventComp2D>())
      exited += static_cast<int>(e.GetComponent<TriggerExitEventComp2D>().colliders.size());
  }
  EXPECT_EQ(1, entered);
  EXPECT_EQ(1, exited);
}

}  // namespace
}  // namespace BridgeTest

namespace BridgeTest {
namespace {

/// Counts, in its Update, the colliders of the trigger events it sees.
class EnteredCounter : public System {
 public:
  // The filter has to be offered here to be bound to the world; nothing else in the class sets it.
  void Fields(FieldVisitor& v) override { v("entered", entered); }
  void Update() override {
    entered.ForEach([this](TriggerEnteredEventComp& e) { seen += static_cast<int>(e.colliders.size()); });
  }
  Filter<TriggerEnteredEventComp> entered;
  int seen = 0;
};

TEST_F(PhysicsSystemTest, LevelHostStepsPhysicsAndLaterSystemsSeeTheEventsInTheSameFrame) {
  // The system manager owns the counter. This pointer is filled in when the host calls addSystems
  // during build(), so it is null until then.
  EnteredCounter* counter = nullptr;
  DTime::fixedDeltaTime = 0.0f;  // the host stores the engine's step
  plat::testkit::SceneBuilder("Level")
      .add<TestLevel>([&counter](TestLevel& host) {
        host.addSystems = [&counter](SystemManager& m) {
          m.AddSystem(std::make_unique<Systems::LevelLoadingSystem>());
          m.AddSystem(std::make_unique<Systems::TransformSystem>());
          m.AddSystem(std::make_unique<TriggerSystem>());
          counter = &m.AddSystem(std::make_unique<EnteredCounter>());
          // PhysicsSystem may come last in the list because it steps in FixedUpdate, which runs
          // before the frame's updates. Its contacts are therefore waiting when TriggerSystem
          // publishes in PreUpdate, and the counter's Update sees them in the same frame.
          m.AddSystem(std::make_unique<PhysicsSystem>());
        };
      })
      .child("Gate")
      .add<plat::BoxCollider>([](plat::BoxCollider& b) { b.setIsTrigger(true); })
      .add<GameObjectEntity>()
      .add<TriggerSerialized>()
      .build();
  // Unlike in the other tests, nothing here steps or publishes by hand and the gate is not bound
  // by hand. The host has to do it all from the frame loop.
  plat::GameObject& ball = Ball("Ball", Vector3(-2, 0, 0), Vector3(6, 0, 0));
  ASSERT_NE(nullptr, counter);
  EXPECT_FLOAT_EQ(0.02f, DTime::fixedDeltaTime);
  for (int frame = 0; frame < 30 && counter->seen == 0; ++frame) frames(1);
  EXPECT_EQ(1, counter->seen);
  // The ball started at x = -2, so having passed -1 shows that the host really stepped the
  // physics.
  EXPECT_GT(ball.transform().position().x, -1.0f);
  // The counter adds whatever events it finds in each Update, so an event that outlived its frame
  // would be counted again and give 2.
  frames(1);
  EXPECT_EQ(1, counter->seen);  // the event lasted one frame
}

}  // namespace
}  // namespace BridgeTest
