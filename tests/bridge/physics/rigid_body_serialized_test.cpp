// Authored bodies: the value as authored, the object's own body when none is
// set, and the fixed message when there is none.

#include "bridge/physics/rigid_body_serialized.hpp"

#include <gtest/gtest.h>

#include "bridge/physics/rigidbody2d_serialized.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "tests/bridge/physics/physics_events_test.hpp"

namespace BridgeTest {
namespace {

using RigidBodySerializedTest = PhysicsEventsTest;

TEST_F(RigidBodySerializedTest, EmptyBodyTakesTheObjectsOwnOrIsReported) {
  plat::GameObject& other = plat::testkit::SceneBuilder("Other").add<plat::Rigidbody>().build();
  plat::GameObject& authored = plat::testkit::SceneBuilder("Authored")
                                   .add<plat::Rigidbody>()
                                   .add<RigidBodySerialized>([&](RigidBodySerialized& s) {
                                     // Points at another object's body although this object has
                                     // one of its own, so the check can tell an authored value
                                     // that was kept from one that was replaced.
                                     s.component.yondraRigidbody = other.getComponent<plat::Rigidbody>();
                                   })
                                   .build();
  plat::GameObject& own = plat::testkit::SceneBuilder("Own")
                              .add<plat::Rigidbody>()
                              .add<plat::Rigidbody2D>()
                              .add<RigidBodySerialized>()
                              .add<Rigidbody2DSerialized>()
                              .build();
  // Holds a 3D and a 2D component but neither kind of body, so binding it should report twice,
  // once for each.
  plat::GameObject& none =
      plat::testkit::SceneBuilder("None").add<RigidBodySerialized>().add<Rigidbody2DSerialized>().build();
  EXPECT_EQ(other.getComponent<plat::Rigidbody>(),
            Bind(authored).GetComponent<RigidbodyComp>().yondraRigidbody.get());
  const Entity e = Bind(own);
  // Both references were left empty when authored and are filled from the object being bound, each
  // with the body of its own kind.
  EXPECT_EQ(own.getComponent<plat::Rigidbody>(), e.GetComponent<RigidbodyComp>().yondraRigidbody.get());
  EXPECT_EQ(own.getComponent<plat::Rigidbody2D>(), e.GetComponent<Rigidbody2DComp>().yondraRigidbody.get());
  // Checked before the bodiless object is bound, because the count covers the whole test. Filling
  // in an empty reference is not an error.
  EXPECT_EQ(0, Errors());
  const Entity bodiless = Bind(none);
  // The component is still added to the entity, with an empty reference. Code that reads it has to
  // allow for a missing body.
  EXPECT_FALSE(bodiless.GetComponent<RigidbodyComp>().yondraRigidbody);
  // One report comes from the 3D component and one from the 2D component. Binding carries on after
  // the first.
  EXPECT_EQ(2, Errors());
  EXPECT_TRUE(log().contains("Please attach a rigidbody"));
}

}  // namespace
}  // namespace BridgeTest
