// Collisions become one-frame events like trigger contacts: the exit event
// holds the ended contacts as the enter event holds the started ones, and a
// listener with a body hears all of the body's colliders on the body's object.

#include "bridge/physics/collision_system.hpp"

#include <gtest/gtest.h>

#include "bridge/physics/collision_listener_child_mono.hpp"
#include "bridge/physics/collision_listener_serialized.hpp"
#include "tests/bridge/physics/physics_events_test.hpp"

namespace BridgeTest {
namespace {

class CollisionSystemTest : public PhysicsEventsTest {
 protected:
  // Gives the names in the order of the contacts. A contact whose object reference is empty yields
  // "gone", so a comparison fails with readable text instead of dereferencing null.
  static std::vector<std::string> Others(const std::vector<plat::Collision>& collisions) {
    std::vector<std::string> names;
    for (const plat::Collision& c : collisions) names.push_back(c.gameObject ? c.gameObject->name() : "gone");
    return names;
  }
};

TEST_F(CollisionSystemTest, ExitEventHoldsTheEndedContactsLikeTheEnterEventHoldsTheStartedOnes) {
  plat::GameObject& wall =
      plat::testkit::SceneBuilder("Wall").add<plat::BoxCollider>().add<CollisionListenerSerialized>().build();
  const Entity e = Bind(wall);
  // At speed 3 and a step of 0.02 the ball covers 0.06 per step, so the 30 steps of the loop could
  // carry it from x = -2 to x = -0.2 if nothing stopped it.
  plat::GameObject& ball = Ball("Ball", Vector3(-2, 0, 0), Vector3(3, 0, 0));
  std::vector<std::string> entered;
  // Stops at the first frame that has the event. It lasts one frame, so a further Produce() would
  // take it away before the checks below read the component again.
  for (int frame = 0; frame < 30 && entered.empty(); ++frame) {
    Steps(1);
    Produce();
    if (e.HasComponent<OnCollisionEnterEventComp>())
      entered = Others(e.GetComponent<OnCollisionEnterEventComp>().collisions);
  }
  EXPECT_EQ((std::vector<std::string>{"Ball"}), entered);
  EXPECT_FALSE(e.GetComponent<OnCollisionEnterEventComp>().collisions[0].contacts.empty());
  // Putting the ball far above the wall ends the contact whatever the impact did to its motion.
  // With zero velocity and no gravity it stays there, so no new contact can begin.
  ball.transform().setPosition(Vector3(0, 20, 0));
  ball.getComponent<plat::Rigidbody>()->setVelocity(Vector3::zero());
  std::vector<std::string> exited;
  for (int frame = 0; frame < 5 && exited.empty(); ++frame) {
    Steps(1);
    Produce();
    if (e.HasComponent<OnCollisionExitEventComp>())
      exited = Others(e.GetComponent<OnCollisionExitEventComp>().collisions);
  }
  EXPECT_EQ((std::vector<std::string>{"Ball"}), exited);
}

TEST_F(CollisionSystemTest, ListenerWithABodyListensOnTheBodysObjectOnly) {
  // Listener, body and collider sit on three different levels: the listener on the root, the body
  // on its child and the collider on its grandchild. The checks can therefore tell which object
  // was chosen.
  plat::GameObject& root = plat::testkit::SceneBuilder("Cart")
                               .add<CollisionListenerSerialized>()
                               .child("Chassis")
                               .add<plat::Rigidbody>([](plat::Rigidbody& b) { b.setUseGravity(false); })
                               .child("Bumper")
                               .at(Vector3(1, 0, 0))
                               .add<plat::BoxCollider>()
                               .build();
  const Entity e = Bind(root);
  plat::GameObject& chassis = root.transform().getChild(0).gameObject();
  plat::GameObject& bumper = chassis.transform().getChild(0).gameObject();
  // The engine reports the contacts of a body's child colliders on the body's own object, so the
  // mono belongs on the chassis. A forwarder on the bumper as well would report the same contact
  // twice.
  EXPECT_EQ(chassis.getComponent<CollisionListenerMono>(),
            e.GetComponent<CollisionListenerComp>().listenerMono.get());
  EXPECT_EQ(nullptr, root.getComponent<CollisionListenerMono>());
  EXPECT_EQ(nullptr, bumper.getComponent<CollisionListenerChildMono>());

  plat::testkit::SceneBuilder("Post").at(Vector3(3, 0, 0)).add<plat::BoxCollider>().build();
  // The cart moves 4 * 0.02 = 0.08 per step, up to 2.4 in 30 steps. The bumper starts at x = 1 and
  // the post at x = 3, so they meet within the loop.
  chassis.getComponent<plat::Rigidbody>()->setVelocity(Vector3(4, 0, 0));
  bool heard = false;
  for (int frame = 0; frame < 30 && !heard; ++frame) {
    Steps(1);
    Produce();
    if (e.HasComponent<OnCollisionEnterEventComp>()) {
      // The event arrives on the root's entity although the mono is on the chassis, and it names
      // the object that was hit, not a part of the cart.
      EXPECT_EQ((std::vector<std::string>{"Post"}),
                Others(e.GetComponent<OnCollisionEnterEventComp>().collisions));
      heard = true;
    }
  }
  // Without this the test would pass when no event came at all, since the check inside the loop
  // would not have run.
  EXPECT_TRUE(heard);
}

TEST_F(CollisionSystemTest, BodylessListenerForwardsEveryChildColliderTriggerOrNot) {
  // There is no body here, so the mono goes on the root itself and the child colliders need
  // forwarders. The solid post gets one as well as the sensor, whereas trigger listeners skip
  // solid children.
  plat::GameObject& root = plat::testkit::SceneBuilder("Fence")
                               .add<plat::BoxCollider>()
                               .add<CollisionListenerSerialized>()
                               .child("Post")
                               .add<plat::BoxCollider>()
                               .up()
                               .child("Sensor")
                               .add<plat::BoxCollider>([](plat::BoxCollider& b) { b.setIsTrigger(true); })
                               .build();
  const Entity e = Bind(root);
  CollisionListenerMono* mono = root.getComponent<CollisionListenerMono>();
  ASSERT_NE(nullptr, mono);
  for (int i = 0; i < 2; ++i) {
    const auto* forwarder =
        root.transform().getChild(i).gameObject().getComponent<CollisionListenerChildMono>();
    // Must stop the test on failure, because the next line dereferences the forwarder.
    ASSERT_NE(nullptr, forwarder);
    EXPECT_EQ(mono, forwarder->collisionListenerMono.get());
  }
  EXPECT_EQ(mono, e.GetComponent<CollisionListenerComp>().listenerMono.get());
}

}  // namespace
}  // namespace BridgeTest
