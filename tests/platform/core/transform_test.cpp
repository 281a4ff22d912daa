/*
 * Exercises the transform hierarchy: world poses composed through parents, conversions between
 * spaces, reparenting, child order, rotation helpers and change counting. Several tests start from
 * the same rotated and scaled parent and child, so one set of hand-worked numbers serves them all.
 * Quarter turns keep the expected vectors on the axes, which makes a wrong sign or multiplication
 * order show up clearly.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"

namespace plat {
namespace {

using TransformTest = testkit::EngineTest;

// The tolerance is absolute and applies per component, which leaves room for float rounding in the
// rotations. The label tells apart the many calls within one test.
void expectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Parent at (10, 0, 0), turned 90 degrees about y (so its +z points to world +x),
// scaled 2: a child at local (0, 0, 1) is 2 units along world +x.
struct Rig {
  Transform& parent;
  Transform& child;
};
// The builder's pose calls apply to the object added last, so the first three shape the parent and
// the at after child places the child in the parent's local space.
Rig makeRig() {
  GameObject& root = testkit::SceneBuilder("Parent")
                         .at({10.0f, 0.0f, 0.0f})
                         .rotated(Quaternion::euler(0.0f, 90.0f, 0.0f))
                         .scaled({2.0f, 2.0f, 2.0f})
                         .child("Child")
                         .at({0.0f, 0.0f, 1.0f})
                         .build();
  return {root.transform(), root.transform().getChild(0)};
}

TEST_F(TransformTest, WorldPoseComposesUpTheChain) {
  Rig rig = makeRig();
  // The local offset of 1 along z is doubled by the scale and turned onto world x, giving 10 + 2 *
  // 1 = 12.
  expectNear(rig.child.position(), {12.0f, 0.0f, 0.0f}, "position");
  expectNear(rig.child.forward(), {1.0f, 0.0f, 0.0f}, "forward");
  // The quarter turn that takes +z to +x takes +x to -z, hence the negative sign.
  expectNear(rig.child.right(), {0.0f, 0.0f, -1.0f}, "right");
  expectNear(rig.child.up(), {0.0f, 1.0f, 0.0f}, "up");
  expectNear(rig.child.lossyScale(), {2.0f, 2.0f, 2.0f}, "lossy scale");
  expectNear(rig.child.eulerAngles(), {0.0f, 90.0f, 0.0f}, "euler");
  expectNear(rig.child.localToWorldMatrix().multiplyPoint3x4(Vector3::zero()), {12.0f, 0.0f, 0.0f}, "matrix");

  rig.parent.setPosition({0.0f, 5.0f, 0.0f});
  // The child's local position is unchanged, so it follows its parent: x = 0 + 2 and y = 5.
  expectNear(rig.child.position(), {2.0f, 5.0f, 0.0f}, "after the parent moved");
  rig.child.setPosition({0.0f, 5.0f, 4.0f});
  // The offset from the parent is (0, 0, 4) in world space. Undoing the turn makes it (-4, 0, 0),
  // and dividing by the scale of 2 gives -2.
  expectNear(rig.child.localPosition(), {-2.0f, 0.0f, 0.0f}, "world set through the parent");
}

TEST_F(TransformTest, PointDirectionVectorConversionsRoundTrip) {
  Rig rig = makeRig();
  const Vector3 samples[] = {{0, 0, 0}, {1, 2, 3}, {-4, 0.5f, 7}};
  // The samples include the origin, mixed signs and unequal components, so swapped axes or a
  // missing translation cannot cancel out unnoticed.
  for (Vector3 p : samples) {
    expectNear(rig.child.inverseTransformPoint(rig.child.transformPoint(p)), p, "point");
    expectNear(rig.child.inverseTransformDirection(rig.child.transformDirection(p)), p, "direction");
    expectNear(rig.child.inverseTransformVector(rig.child.transformVector(p)), p, "vector");
    expectNear(rig.child.worldToLocalMatrix().multiplyPoint3x4(rig.child.transformPoint(p)), p, "matrix");
  }
  expectNear(rig.child.transformDirection({0, 0, 1}), {1, 0, 0}, "direction ignores scale");
  expectNear(rig.child.transformVector({0, 0, 1}), {2, 0, 0}, "vector keeps scale");
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPose) {
  Rig rig = makeRig();
  GameObject& other = GameObject::create("Other");
  other.transform().setPosition({1.0f, 1.0f, 1.0f});

  // Keeping the world pose under a parent scaled by 2 means the local scale has to become 0.5,
  // which the lossy scale of 1 confirms.
  other.transform().setParent(&rig.parent, true);
  expectNear(other.transform().position(), {1.0f, 1.0f, 1.0f}, "world kept");
  expectNear(other.transform().lossyScale(), {1.0f, 1.0f, 1.0f}, "scale kept");
  // The rig's own child already holds index 0, so the newcomer goes to the end.
  EXPECT_EQ(other.transform().siblingIndex(), 1);

  // Detaching first brings the local position back to (1, 1, 1). Attaching with false then keeps
  // those local numbers and lets the world position change, here to (12, 2, -2).
  other.transform().setParent(nullptr);
  other.transform().setParent(&rig.parent, false);
  expectNear(other.transform().localPosition(), {1.0f, 1.0f, 1.0f}, "local kept");
  expectNear(other.transform().position(), rig.parent.transformPoint({1.0f, 1.0f, 1.0f}),
             "moved with the parent");

  // Hanging the parent under its own child would close a loop in the hierarchy. The call is
  // refused with a log message and leaves the parent a root.
  rig.parent.setParent(&rig.child);
  EXPECT_TRUE(log().contains("cannot be parented"));
  EXPECT_EQ(rig.parent.parent(), nullptr);
}

TEST_F(TransformTest, ChildOrderAndPaths) {
  GameObject& root =
      testkit::SceneBuilder("Root").child("A").up().child("B").child("Deep").up().up().child("C").build();
  Transform& t = root.transform();
  ASSERT_EQ(t.childCount(), 3);
  Transform& c = t.getChild(2);
  // Moving C to the front shifts the others back by one without changing their relative order: A,
  // B, C becomes C, A, B.
  c.setSiblingIndex(0);
  EXPECT_EQ(t.getChild(0).gameObject().name(), "C");
  EXPECT_EQ(t.getChild(1).gameObject().name(), "A");
  EXPECT_EQ(c.siblingIndex(), 0);
  EXPECT_EQ(t.find("B/Deep")->gameObject().name(), "Deep");
  EXPECT_EQ(t.find("B/Nope"), nullptr);
  EXPECT_EQ(t.find(""), &t);
  EXPECT_EQ(&t.find("B/Deep")->root(), &t);
  EXPECT_TRUE(t.find("B/Deep")->isChildOf(t));
  // With three children the valid indices are 0 to 2, so 3 is the first one that must throw.
  EXPECT_THROW(t.getChild(3), PlatformError);
}

TEST_F(TransformTest, LookAtRotateRotateAroundTranslate) {
  Transform& t = GameObject::create("T").transform();
  t.lookAt({0.0f, 0.0f, -5.0f});
  expectNear(t.forward(), {0.0f, 0.0f, -1.0f}, "look at");
  Quaternion before = t.rotation();
  // The direction to its own position has zero length and defines no facing, so the old rotation
  // must be kept exactly.
  t.lookAt(t.position());
  EXPECT_EQ(t.rotation(), before) << "looking at itself changes nothing";

  Transform& r = GameObject::create("R").transform();
  r.rotate({0.0f, 90.0f, 0.0f});
  expectNear(r.forward(), {1.0f, 0.0f, 0.0f}, "rotate self");
  // After the first turn forward lies on world x, so a turn about that axis cannot move it. Only
  // up shows the effect, going from +y to +z.
  r.rotate({1.0f, 0.0f, 0.0f}, 90.0f, Space::World);
  expectNear(r.forward(), {1.0f, 0.0f, 0.0f}, "forward on the world x axis stays");
  expectNear(r.up(), {0.0f, 0.0f, 1.0f}, "up turned about world x");

  Transform& o = GameObject::create("O").transform();
  o.setPosition({1.0f, 0.0f, 0.0f});
  o.rotateAround(Vector3::zero(), Vector3::up(), 90.0f);
  expectNear(o.position(), {0.0f, 0.0f, -1.0f}, "orbit");
  expectNear(o.forward(), {1.0f, 0.0f, 0.0f}, "orbit turns it too");
  // Without a space argument the move follows the object's own axes. Its forward is now world +x,
  // so z = 2 adds 2 to x and leaves z at -1.
  o.translate({0.0f, 0.0f, 2.0f});
  expectNear(o.position(), {2.0f, 0.0f, -1.0f}, "translate along its own forward");
  o.translate({0.0f, 1.0f, 0.0f}, Space::World);
  expectNear(o.position(), {2.0f, 1.0f, -1.0f}, "translate in world space");
}

TEST_F(TransformTest, ChangeCountRisesForMovedSubtrees) {
  Rig rig = makeRig();
  GameObject& other = GameObject::create("Other");
  // Only growth against an earlier reading is checked, since setting up the rig may already have
  // raised the counts.
  std::uint32_t child0 = rig.child.changeCount();
  std::uint32_t other0 = other.transform().changeCount();
  (void)rig.child.position();
  rig.parent.setLocalPosition({1.0f, 2.0f, 3.0f});
  EXPECT_GT(rig.child.changeCount(), child0);
  EXPECT_EQ(other.transform().changeCount(), other0);
  std::uint32_t child1 = rig.child.changeCount();
  (void)rig.child.position();  // reading the pose clears the stale mark
  rig.parent.setLocalScale({1.0f, 1.0f, 1.0f});
  EXPECT_GT(rig.child.changeCount(), child1);
}

}  // namespace
}  // namespace plat
