// Collider-to-entity look-ups: on the collider's object or its parents, the
// null handle without a binding, filled prefixes of arrays, and lengths out of range.

#include "bridge/physics/physics_extensions.hpp"

#include <gtest/gtest.h>

#include "bridge/bridge_exception.hpp"
#include "bridge/physics/physics2d_extensions.hpp"
#include "platform/physics2d/box_collider2d.hpp"
#include "tests/bridge/physics/physics_events_test.hpp"

namespace BridgeTest {
namespace {

namespace PhysicsExtensions = Nuvak::NuvakEcsYondraIntegration::PhysicsExtensions;
namespace Physics2DExtensions = Nuvak::NuvakEcsYondraIntegration::Physics2DExtensions;
using Nuvak::NuvakEcsYondraIntegration::BridgeException;
using plat::Ref;

// Sets up the three places a collider can have: on the bound object (own), on an unbound child of
// it (child and child2D), and on an object with no binding on itself or above it (loose).
class PhysicsExtensionsTest : public PhysicsEventsTest {
 protected:
  void SetUp() override {
    PhysicsEventsTest::SetUp();
    plat::GameObject& root = plat::testkit::SceneBuilder("Body")
                                 .add<plat::BoxCollider>()
                                 .child("Part")
                                 .add<plat::BoxCollider>()
                                 .add<plat::BoxCollider2D>()
                                 .build();
    body = Bind(root);
    own = root.getComponent<plat::Collider>();
    child = root.transform().getChild(0).gameObject().getComponent<plat::Collider>();
    child2D = root.transform().getChild(0).gameObject().getComponent<plat::Collider2D>();
    loose =
        plat::testkit::SceneBuilder("Loose").add<plat::BoxCollider>().build().getComponent<plat::Collider>();
  }

  Entity body;
  Ref<plat::Collider> own, child, loose;
  Ref<plat::Collider2D> child2D;
};

TEST_F(PhysicsExtensionsTest, EntityOfTheObjectOrOfItsNearestBoundAncestor) {
  struct Case {
    Ref<plat::Collider> collider;
    bool searchParents;
    bool found;
  };
  // The child shows what the flag does: without the parent search its own object has no binding
  // and the result is Null, with it the search climbs to the root. An empty collider gives Null
  // and does not throw.
  for (const Case& c : {Case{own, false, true}, Case{own, true, true}, Case{child, false, false},
                        Case{child, true, true}, Case{loose, true, false}, Case{nullptr, true, false}}) {
    const Entity e = PhysicsExtensions::NuvGetEntity(c.collider, c.searchParents);
    EXPECT_EQ(c.found ? body : Entity::Null, e);
  }
  // The 2D look-up follows the same rule. child2D sits on the same unbound part as child, so the
  // flag alone decides the result.
  EXPECT_EQ(body, Physics2DExtensions::NuvGetEntity(child2D, true));
  EXPECT_EQ(Entity::Null, Physics2DExtensions::NuvGetEntity(child2D, false));
}

TEST_F(PhysicsExtensionsTest, ArraysAreFilledUpToTheLengthOnly) {
  std::vector<Ref<plat::Collider>> hits(64, loose);
  hits[0] = own;
  hits[1] = child;
  hits[2] = loose;
  hits[3] = own;  // past the length: not looked up
  // The result is as long as the input, 64, and not as long as the count of 3, which limits how
  // many entries are looked up.
  const std::vector<Entity> entities = PhysicsExtensions::NuvGetEntities(hits, 3, true);
  ASSERT_EQ(64u, entities.size());
  EXPECT_EQ(body, entities[0]);
  EXPECT_EQ(body, entities[1]);
  EXPECT_EQ(Entity::Null, entities[2]);
  // hits[3] would have given the body, so a default entity here proves that the look-up stopped at
  // the length. Index 2 differs in that it was looked up and nothing was found.
  EXPECT_EQ(Entity{}, entities[3]);

  std::vector<Entity> results(4, Entity::Null);
  PhysicsExtensions::NuvGetEntitiesNonAlloc(hits, 2, results, false);
  EXPECT_EQ(body, results[0]);
  // The same child gave the body above. Here the parent search is off, so it gives Null.
  EXPECT_EQ(Entity::Null, results[1]);
  // A length of 5 fits the 64 hits but not the 4 results, so the output array bounds the length
  // too. The next two calls go one past the input and below zero.
  EXPECT_THROW(PhysicsExtensions::NuvGetEntitiesNonAlloc(hits, 5, results, false), BridgeException);
  EXPECT_THROW(PhysicsExtensions::NuvGetEntities(hits, 65, false), BridgeException);
  EXPECT_THROW(PhysicsExtensions::NuvGetEntities(hits, -1, false), BridgeException);
}

}  // namespace
}  // namespace BridgeTest
