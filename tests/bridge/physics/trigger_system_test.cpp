// Trigger contacts become one-frame events: gathered per entity in arrival
// order, replaced by the next frame's, their lists pooled; contacts reach the
// entity through its body's object or through forwarders on child colliders.

#include "bridge/physics/trigger_system.hpp"

#include <gtest/gtest.h>

#include "bridge/physics/trigger_child_mono.hpp"
#include "bridge/physics/trigger_serialized.hpp"
#include "platform/core/destroy.hpp"
#include "tests/bridge/physics/physics_events_test.hpp"

namespace BridgeTest {
namespace {

using plat::Ref;

// Tests drive the system in two ways: by calling the mono's callbacks directly, which fixes the
// exact order of contacts, or by stepping the physics so that the engine makes the calls. In both,
// Produce() turns what was gathered into events.
class TriggerSystemTest : public PhysicsEventsTest {
 protected:
  /// A static trigger box with TriggerSerialized, bound.
  Entity Gate(const char* name = "Gate", Vector3 at = Vector3::zero()) {
    plat::GameObject& gate = plat::testkit::SceneBuilder(name)
                                 .at(at)
                                 .add<plat::BoxCollider>([](plat::BoxCollider& b) { b.setIsTrigger(true); })
                                 .add<TriggerSerialized>()
                                 .build();
    return Bind(gate);
  }
  // The object must have a collider, as the result is dereferenced unchecked.
  static plat::Collider& ColliderOf(plat::GameObject& object) {
    return *object.getComponent<plat::Collider>();
  }
  // Valid while the entity has its TriggerComp and the mono is alive, that is, after Bind and
  // before the component is removed.
  static TriggerMono& MonoOf(Entity e) { return *e.GetComponent<TriggerComp>().triggerMono; }
  // Keeps the order of the list, which the arrival order checks depend on. A reference whose
  // collider is gone gives "gone" instead of being dereferenced.
  static std::vector<std::string> Names(const std::vector<Ref<plat::Collider>>& colliders) {
    std::vector<std::string> names;
    for (const Ref<plat::Collider>& c : colliders) names.push_back(c ? c->gameObject().name() : "gone");
    return names;
  }
};

TEST_F(TriggerSystemTest, EntriesOfOneIntervalMakeOneEventInArrivalOrderForOneFrame) {
  const Entity gate = Gate();
  plat::GameObject& a = Ball("A", Vector3(0, 5, 0), Vector3::zero());
  plat::GameObject& b = Ball("B", Vector3(0, 9, 0), Vector3::zero());
  // B is reported before A, against the order of creation, so the expected list can only come from
  // the order of arrival.
  MonoOf(gate).onTriggerEnter(ColliderOf(b));
  MonoOf(gate).onTriggerEnter(ColliderOf(a));
  Produce();
  ASSERT_TRUE(gate.HasComponent<TriggerEnteredEventComp>());
  EXPECT_EQ((std::vector<std::string>{"B", "A"}),
            Names(gate.GetComponent<TriggerEnteredEventComp>().colliders));
  EXPECT_FALSE(gate.HasComponent<TriggerExitEventComp>());
  // The mono's buffer has to be emptied when the event is made, or the same contacts would be
  // published again next frame.
  EXPECT_TRUE(MonoOf(gate).enteredColliders.empty());
  // Nothing new has arrived, so this turn just takes the old event away.
  Produce();
  EXPECT_FALSE(gate.HasComponent<TriggerEnteredEventComp>());
}

TEST_F(TriggerSystemTest, EnteredAndExitedInOneIntervalGivesBothEvents) {
  const Entity gate = Gate();
  // A second gate without contacts, to show that an event goes to the entity whose mono was called
  // and not to every trigger.
  const Entity quiet = Gate("Quiet", Vector3(20, 0, 0));
  plat::GameObject& a = Ball("A", Vector3(0, 5, 0), Vector3::zero());
  MonoOf(gate).onTriggerEnter(ColliderOf(a));
  // Entries and exits are gathered separately, so leaving does not cancel an entry from the same
  // interval and a listener hears of both.
  MonoOf(gate).onTriggerExit(ColliderOf(a));
  Produce();
  EXPECT_EQ((std::vector<std::string>{"A"}), Names(gate.GetComponent<TriggerEnteredEventComp>().colliders));
  EXPECT_EQ((std::vector<std::string>{"A"}), Names(gate.GetComponent<TriggerExitEventComp>().colliders));
  EXPECT_FALSE(quiet.HasComponent<TriggerEnteredEventComp>());
  EXPECT_FALSE(quiet.HasComponent<TriggerExitEventComp>());
}

TEST_F(TriggerSystemTest, NextFramesEventsReplaceTheLastAndReuseThePooledLists) {
  const Entity gate = Gate();
  plat::GameObject& a = Ball("A", Vector3(0, 5, 0), Vector3::zero());
  plat::GameObject& b = Ball("B", Vector3(0, 9, 0), Vector3::zero());
  MonoOf(gate).onTriggerEnter(ColliderOf(a));
  Produce();
  const std::vector<Ref<plat::Collider>>& first = gate.GetComponent<TriggerEnteredEventComp>().colliders;
  EXPECT_GE(first.capacity(), 32u);  // a list of the pool, not a copy of the buffer
  // Keeps the address, since the event that owns the list is replaced by the next Produce(). After
  // that, first must not be read, and the new list is fetched again from the entity.
  const auto* storage = first.data();
  MonoOf(gate).onTriggerEnter(ColliderOf(b));
  Produce();
  const std::vector<Ref<plat::Collider>>& second = gate.GetComponent<TriggerEnteredEventComp>().colliders;
  EXPECT_EQ((std::vector<std::string>{"B"}), Names(second));
  // This holds only if the old event gives its list back before the new one takes one. The other
  // way round, the old list would still be in use and the new event would get different storage.
  EXPECT_EQ(storage, second.data());  // the list given back was handed out again
}

TEST_F(TriggerSystemTest, EventOfAKindWithoutNewContactsGoesWhileTheOtherIsRenewed) {
  const Entity gate = Gate();
  plat::GameObject& a = Ball("A", Vector3(0, 5, 0), Vector3::zero());
  plat::GameObject& b = Ball("B", Vector3(0, 9, 0), Vector3::zero());
  MonoOf(gate).onTriggerEnter(ColliderOf(a));
  MonoOf(gate).onTriggerExit(ColliderOf(b));
  Produce();
  // Only an entry arrives this time. The old entry event is replaced, A giving way to B, and the
  // old exit event is removed with nothing to follow it.
  MonoOf(gate).onTriggerEnter(ColliderOf(b));
  Produce();
  EXPECT_EQ((std::vector<std::string>{"B"}), Names(gate.GetComponent<TriggerEnteredEventComp>().colliders));
  EXPECT_FALSE(gate.HasComponent<TriggerExitEventComp>());
  // Now the kinds are swapped, so that both are seen to go away by themselves while the other is
  // published.
  MonoOf(gate).onTriggerExit(ColliderOf(a));
  Produce();
  EXPECT_FALSE(gate.HasComponent<TriggerEnteredEventComp>());
  EXPECT_EQ((std::vector<std::string>{"A"}), Names(gate.GetComponent<TriggerExitEventComp>().colliders));
}

TEST_F(TriggerSystemTest, BallCrossingTheGateEntersAndLeavesThroughPhysics) {
  const Entity gate = Gate();
  Ball("Ball", Vector3(-3, 0, 0), Vector3(5, 0, 0));
  int entered = 0;
  int exited = 0;
  for (int frame = 0; frame < 40; ++frame) {
    // The ball moves 0.1 per step and 0.2 per frame, so 40 frames take it from x = -3 to x = 5,
    // through the gate and out again.
    Steps(2);
    Produce();
    if (gate.HasComponent<TriggerEnteredEventComp>())
      entered += static_cast<int>(gate.GetComponent<TriggerEnteredEventComp>().colliders.size());
    if (gate.HasComponent<TriggerExitEventComp>())
      exited += static_cast<int>(gate.GetComponent<TriggerExitEventComp>().colliders.size());
  }
  EXPECT_EQ(1, entered);
  EXPECT_EQ(1, exited);
}

TEST_F(TriggerSystemTest, ChildTriggersForwardToABodylessRootOncePerObject) {
  // The root has no body, so contacts on child colliders do not reach it by themselves. Left has
  // two trigger colliders on one object and Solid has one that is no trigger, which covers both
  // rules for placing forwarders.
  plat::GameObject& root =
      plat::testkit::SceneBuilder("Root")
          .add<TriggerSerialized>()
          .child("Left")
          .at(Vector3(-5, 0, 0))
          .add<plat::BoxCollider>([](plat::BoxCollider& b) { b.setIsTrigger(true); })
          .add<plat::SphereCollider>([](plat::SphereCollider& s) { s.setIsTrigger(true); })
          .up()
          .child("Solid")
          .at(Vector3(5, 0, 0))
          .add<plat::BoxCollider>()
          .build();
  const Entity e = Bind(root);
  plat::GameObject& left = root.transform().getChild(0).gameObject();
  plat::GameObject& solid = root.transform().getChild(1).gameObject();
  // Forwarders are added per object, not per collider. With two of them here, each of the two
  // colliders would be reported twice and the ball would appear four times.
  ASSERT_EQ(1u, left.getComponents<TriggerChildMono>().size());
  EXPECT_EQ(&MonoOf(e), left.getComponent<TriggerChildMono>()->triggerMono.get());
  EXPECT_TRUE(solid.getComponents<TriggerChildMono>().empty());

  Ball("Ball", Vector3(-5, 3, 0), Vector3(0, -5, 0));
  // The ball drops 0.1 per step, 3 units in 30 steps, and ends at the centre of Left. No Produce()
  // runs in between, so both entries gather into one event.
  Steps(30);
  Produce();
  ASSERT_TRUE(e.HasComponent<TriggerEnteredEventComp>());
  // Two trigger colliders on one object: each reports the ball once.
  EXPECT_EQ((std::vector<std::string>{"Ball", "Ball"}),
            Names(e.GetComponent<TriggerEnteredEventComp>().colliders));
}

TEST_F(TriggerSystemTest, RootWithABodyHearsItsChildTriggersWithoutForwarders) {
  // The body makes the root receive the contacts of its child colliders directly, so forwarders
  // would double them. Being kinematic, it is not moved by gravity and the sensor stays in place.
  plat::GameObject& root = plat::testkit::SceneBuilder("Root")
                               .add<plat::Rigidbody>([](plat::Rigidbody& b) { b.setIsKinematic(true); })
                               .add<TriggerSerialized>()
                               .child("Sensor")
                               .at(Vector3(0, 0, 4))
                               .add<plat::BoxCollider>([](plat::BoxCollider& b) { b.setIsTrigger(true); })
                               .build();
  const Entity e = Bind(root);
  EXPECT_TRUE(root.transform().getChild(0).gameObject().getComponents<TriggerChildMono>().empty());
  // Overlaps the sensor from the start, so the contact begins without any movement. The second
  // step must not report it again.
  plat::testkit::SceneBuilder("Wall").at(Vector3(0, 0, 4)).add<plat::BoxCollider>().build();
  Steps(2);
  Produce();
  ASSERT_TRUE(e.HasComponent<TriggerEnteredEventComp>());
  EXPECT_EQ((std::vector<std::string>{"Wall"}), Names(e.GetComponent<TriggerEnteredEventComp>().colliders));
}

TEST_F(TriggerSystemTest, RemovedComponentDestroysOnlyItsMonoAndForwardersThenDrop) {
  plat::GameObject& root = plat::testkit::SceneBuilder("Root")
                               .add<TriggerSerialized>()
                               .child("Sensor")
                               .add<plat::BoxCollider>([](plat::BoxCollider& b) { b.setIsTrigger(true); })
                               .build();
  const Entity e = Bind(root);
  // Copied out first because the component holding it is about to be removed. The reference turns
  // false once the mono is destroyed, which is what the test looks for.
  const Ref<TriggerMono> mono = e.GetComponent<TriggerComp>().triggerMono;
  plat::GameObject& sensor = root.transform().getChild(0).gameObject();
  e.RemoveComponent<TriggerComp>();
  // Gives the destruction of the mono a frame to take effect before it is checked.
  frames(1);
  EXPECT_FALSE(mono);
  // The authored component shares the object with the mono, so finding it shows that the mono
  // alone was destroyed and not the whole object.
  EXPECT_NE(nullptr, root.getComponent<TriggerSerialized>());
  TriggerChildMono* forwarder = sensor.getComponent<TriggerChildMono>();
  // The forwarder outlives the mono it points to and the engine can still call it, so it has to
  // cope with an empty target.
  ASSERT_NE(nullptr, forwarder);
  plat::GameObject& ball = Ball("Ball", Vector3(0, 9, 0), Vector3::zero());
  forwarder->onTriggerEnter(ColliderOf(ball));  // nobody to tell: dropped
  Produce();
  EXPECT_FALSE(e.HasComponent<TriggerEnteredEventComp>());
}

TEST_F(TriggerSystemTest, SetUpAgainReaimsTheForwarderItLeft) {
  plat::GameObject& root = plat::testkit::SceneBuilder("Root")
                               .add<TriggerSerialized>()
                               .child("Sensor")
                               .add<plat::BoxCollider>([](plat::BoxCollider& b) { b.setIsTrigger(true); })
                               .build();
  const Entity first = Bind(root);
  // Destroys the first mono but leaves the forwarder on the sensor, now aimed at nothing.
  first.RemoveComponent<TriggerComp>();
  frames(1);
  const Entity second = Bind(root);  // as a pooled view is set up again
  plat::GameObject& sensor = root.transform().getChild(0).gameObject();
  // The forwarder left behind is used again. Adding another would leave two on the sensor, and
  // contacts would be forwarded twice.
  ASSERT_EQ(1u, sensor.getComponents<TriggerChildMono>().size());
  // Reusing the forwarder is not enough: it must point to the mono of the second set-up, or the
  // new entity would hear nothing from the sensor.
  EXPECT_EQ(&MonoOf(second), sensor.getComponent<TriggerChildMono>()->triggerMono.get());
}

}  // namespace
}  // namespace BridgeTest
