/*
 * Runs overlap queries for groups of shapes placed by parent transforms and checks which colliders
 * come back and in what order. Each shape appends its hits to the caller's array, and the return
 * value counts the entries written. Small balls serve as probes around the edges of the shapes.
 */
#include "foundation/debug/shape_group.hpp"

#include <gtest/gtest.h>

#include <array>

#include "platform/core/game_object.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/testkit/engine_test.hpp"

namespace {

using NuvakLib::Shapes::ShapeGroup;
using plat::Vector3;

class ShapeGroupTest : public plat::testkit::EngineTest {
 protected:
  plat::SphereCollider& Ball(Vector3 at) {
    plat::GameObject& go = plat::GameObject::create("Ball");
    go.transform().setPosition(at);
    auto& sphere = go.addComponent<plat::SphereCollider>();
    // The small radius keeps a ball's hit boundary within 0.05 of its centre, so positions can be
    // chosen close to a shape's surface.
    sphere.setRadius(0.05f);
    return sphere;
  }
};

TEST_F(ShapeGroupTest, CapsuleQueriesUseSizeYBetweenCapCentres) {
  plat::Transform& parent = plat::GameObject::create("Holder").transform();
  parent.setPosition({0, 10, 0});
  ShapeGroup group;
  ShapeGroup::Shape capsule;
  capsule.type = ShapeGroup::ShapeType::Capsule;
  capsule.size = {0.5f, 2.0f, 0.5f};
  capsule.parent = parent;
  group.shapes.push_back(capsule);
  auto& inside = Ball({0, 11.4f, 0});   // within 1 + 0.5 of the centre along the axis
  // The capsule ends at 10 + 1 + 0.5 = 11.5, and this ball's lowest point is 11.55.
  auto& outside = Ball({0, 11.6f, 0});  // beyond the 3-unit capsule
  std::array<plat::Ref<plat::Collider>, 64> results{};
  const int hits = group.Overlap(results, plat::Physics::AllLayers);
  ASSERT_EQ(hits, 1);
  EXPECT_EQ(results[0].get(), &inside);
  (void)outside;
  // Turning the parent turns the capsule.
  parent.setRotation(plat::Quaternion::euler(0, 0, 90));
  // The capsule now lies along x, so it reaches just 0.5 upwards and misses the ball 1.4 above the
  // centre.
  EXPECT_EQ(group.Overlap(results, plat::Physics::AllLayers), 0);
}

TEST_F(ShapeGroupTest, ShapesAppendInOrderAndParentlessShapesAreSkipped) {
  plat::Transform& parent = plat::GameObject::create("Holder").transform();
  ShapeGroup group;
  ShapeGroup::Shape box;
  box.parent = parent;
  box.size = {2, 2, 2};
  ShapeGroup::Shape sphere;
  sphere.type = ShapeGroup::ShapeType::Sphere;
  sphere.parent = parent;
  // For a sphere, x is the radius: b at 0.2 is inside, while a, whose near side is at 0.85, is
  // not.
  sphere.size = {0.5f, 0, 0};
  ShapeGroup::Shape orphan;
  orphan.type = ShapeGroup::ShapeType::Sphere;
  // With a radius of 100 it would hit both balls and raise the count to 5 if it were not skipped.
  orphan.size = {100, 0, 0};
  group.shapes = {box, orphan, sphere};
  auto& a = Ball({0.9f, 0, 0});
  auto& b = Ball({0, 0, 0.2f});
  std::array<plat::Ref<plat::Collider>, 64> results{};
  const int hits = group.Overlap(results, plat::Physics::AllLayers);
  // The box finds both, the sphere finds b again: a collider hit twice is listed twice.
  ASSERT_EQ(hits, 3);
  EXPECT_EQ(results[2].get(), &b);
  // The order of hits within one shape is left open; just the order of the shapes is fixed.
  EXPECT_TRUE((results[0].get() == &a && results[1].get() == &b) ||
              (results[0].get() == &b && results[1].get() == &a));
  // A results array without room keeps what fits.
  std::array<plat::Ref<plat::Collider>, 2> small{};
  // The box fills both slots, so the sphere adds nothing.
  EXPECT_EQ(group.Overlap(small, plat::Physics::AllLayers), 2);
  ShapeGroup copy = group;
  EXPECT_EQ(copy.Overlap(results, plat::Physics::AllLayers), 3);
}

}  // namespace
