/*
 * Tests transform helpers for searching and walking a hierarchy, resetting, moving, and setting
 * single components. The tests start from the small tree built in SetUp, whose repeated name and
 * inactive object make differences in walk order and filtering visible. The root stands at (5, 0,
 * 0), so world and local positions of its children differ by 5 in x, and a helper that mixes up
 * the two spaces fails. Several tests apply calls in sequence to one transform, so each expected
 * value depends on the calls before it.
 */
#include "foundation/extensions/transform_extensions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/script.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"

namespace {

using namespace NuvakLib::TransformExtensions;
using plat::GameObject;
using plat::Transform;
using plat::Vector3;

class Marker : public plat::Script {};

class TransformExtensionsTest : public plat::testkit::EngineTest {
 protected:
  // Root
  //   A        (Marker)
  //     A1
  //       Target   (grandchild of the first child)
  //     A2     (Marker, inactive)
  //   Target   (Marker, second child)
  //     B1     (Marker)
  void SetUp() override {
    EngineTest::SetUp();
    // up() closes the current object and returns to its parent, so the calls must balance for the
    // tree to match the sketch above.
    root = &plat::testkit::SceneBuilder("Root")
                .at({5, 0, 0})
                .child("A")
                .add<Marker>()
                .child("A1")
                .child("Target")
                .up()
                .up()
                .child("A2")
                .add<Marker>()
                .active(false)
                .up()
                .up()
                .child("Target")
                .add<Marker>()
                .child("B1")
                .add<Marker>()
                .up()
                .up()
                .build();
  }
  static std::vector<std::string> Names(const std::vector<Transform*>& transforms) {
    std::vector<std::string> names;
    for (Transform* t : transforms) names.push_back(t->gameObject().name());
    return names;
  }
  GameObject* root = nullptr;
};

TEST_F(TransformExtensionsTest, ChildByNameIsDepthFirstPreOrder) {
  // Two objects carry this name. Going down A's branch first finds the one under A1 before the
  // root's own child, which a breadth-first search would return.
  Transform* found = NuvGetChildByName(root->transform(), "Target");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->parent()->gameObject().name(), "A1");
  // The search covers descendants only, so the starting object's own name is not found.
  EXPECT_EQ(NuvGetChildByName(root->transform(), "Root"), nullptr);
  EXPECT_EQ(NuvGetChildByName(root->transform(), "Missing"), nullptr);
  EXPECT_NE(NuvGetChildByName(root->transform(), "A2"), nullptr);  // inactive objects count
}

TEST_F(TransformExtensionsTest, WalkOrders) {
  EXPECT_EQ(Names(NuvGetAllChildDepthFirst(root->transform())),
            (std::vector<std::string>{"A", "A1", "Target", "A2", "Target", "B1"}));
  // Unlike the depth-first list, this one begins with the starting transform, hence 7 names
  // against 6.
  EXPECT_EQ(Names(NuvGetAllChildBreadthFirst(root->transform())),
            (std::vector<std::string>{"Root", "A", "Target", "A1", "A2", "B1", "Target"}));
  std::vector<std::string> depth, breadth;
  NuvIterateHierarchyDepthFirst(root->transform(), [&](GameObject& go) { depth.push_back(go.name()); });
  NuvIterateHierarchyBreadthFirst(root->transform(), [&](GameObject& go) { breadth.push_back(go.name()); });
  EXPECT_EQ(depth.front(), "A");  // never the root itself
  EXPECT_EQ(depth.size(), 6u);
  EXPECT_EQ(breadth.front(), "Root");
  EXPECT_EQ(breadth.size(), 7u);
  const std::vector<Marker*> markers = NuvGetComponentsInChildOnly<Marker>(root->transform());
  std::vector<std::string> markerNames;
  for (Marker* m : markers) markerNames.push_back(m->gameObject().name());
  // Components come in breadth-first order, with the one on the inactive A2 included; depth-first
  // order would put A2 before Target.
  EXPECT_EQ(markerNames, (std::vector<std::string>{"A", "Target", "A2", "B1"}));
}

TEST_F(TransformExtensionsTest, ResetsAndEmptyChildren) {
  Transform& child = root->transform().getChild(0);
  child.setLocalPosition({1, 1, 1});
  child.setLocalScale({2, 2, 2});
  child.setLocalRotation(plat::Quaternion::euler(0, 30, 0));
  NuvReset(child);
  EXPECT_EQ(child.position(), Vector3::zero());  // the world origin, not the parent's
  // With the parent at x = 5, reaching world 0 takes a local x of -5.
  EXPECT_EQ(child.localPosition(), Vector3(-5, 0, 0));
  EXPECT_EQ(child.localScale(), Vector3::one());
  EXPECT_TRUE(child.localRotation() == plat::Quaternion::identity());
  // Zeroes the local position instead, which puts the child at its parent's world position (5, 0,
  // 0).
  NuvResetLocal(child);
  EXPECT_EQ(child.position(), Vector3(5, 0, 0));

  // With the parent scaled by 3, a local scale of one shows that the new child follows its parent
  // rather than keeping a world scale of one.
  root->transform().setLocalScale({3, 3, 3});
  Transform& empty = NuvEmptyChild(root->transform(), "Empty");
  EXPECT_EQ(empty.parent(), &root->transform());
  EXPECT_EQ(empty.gameObject().name(), "Empty");
  EXPECT_EQ(empty.localPosition(), Vector3::zero());
  EXPECT_EQ(empty.localScale(), Vector3::one());
  // A and Target hold indices 0 and 1, so the new child is appended last.
  EXPECT_EQ(empty.siblingIndex(), 2);
}

TEST_F(TransformExtensionsTest, ActivateDeactivateAndDestroyChildren) {
  Transform& a = root->transform().getChild(0);
  NuvDeactivateChildren(root->transform());
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_FALSE(root->transform().getChild(1).gameObject().activeSelf());
  // A itself is still inactive here. The check reads A2's own flag, which does not depend on its
  // parents.
  NuvActivateChildren(a);
  EXPECT_TRUE(a.getChild(1).gameObject().activeSelf());
  NuvDestroyChildrenImmediate(a);
  EXPECT_EQ(a.childCount(), 0);
  // Only A's children are destroyed; A stays under the root.
  EXPECT_EQ(root->transform().childCount(), 2);
}

TEST_F(TransformExtensionsTest, MovingTowardsTargets) {
  Transform& t = root->transform();
  NuvMoveTowards(t, {5, 0, 10}, 4.0f);
  EXPECT_EQ(t.position(), Vector3(5, 0, 4));
  // Only 6 units remain after the first move, so a limit of 100 stops at the target instead of
  // overshooting.
  NuvMoveTowards(t, {5, 0, 10}, 100.0f);
  EXPECT_EQ(t.position(), Vector3(5, 0, 10));
  Transform& child = t.getChild(0);
  NuvMoveTowardsLocal(child, {0, 3, 0}, 1.0f);
  EXPECT_EQ(child.localPosition(), Vector3(0, 1, 0));
  // The last argument is the largest turn in degrees: 30 of the 90 are covered here, while the
  // limit of 90 below lets the child reach its 45.
  NuvRotateTowards(t, plat::Quaternion::euler(0, 90, 0), 30.0f);
  EXPECT_NEAR(t.eulerAngles().y, 30.0f, 1e-3f);
  NuvRotateTowardsLocal(child, plat::Quaternion::euler(0, 0, 45), 90.0f);
  EXPECT_NEAR(child.localEulerAngles().z, 45.0f, 1e-3f);
  NuvScaleTowardLocal(child, {1, 1, 4}, 2.0f);
  // The scale moves by at most 2 from 1 towards 4 and ends at 3.
  EXPECT_EQ(child.localScale(), Vector3(1, 1, 3));
}

TEST_F(TransformExtensionsTest, SettersKeepTheOtherComponents) {
  Transform& t = root->transform().getChild(0);
  t.setLocalPosition({1, 2, 3});
  // The child's world position is (6, 2, 3) here, as the root adds 5 to x; the setter replaces the
  // 6 and keeps y and z.
  NuvSetX(t, 0);
  EXPECT_EQ(t.position(), Vector3(0, 2, 3));
  NuvSetXY(t, plat::Vector2(7, 8));
  EXPECT_EQ(t.position(), Vector3(7, 8, 3));
  NuvSetYZ(t, 1, 1);
  EXPECT_EQ(t.position(), Vector3(7, 1, 1));
  NuvSetXZ(t, 2, 2);
  NuvSetY(t, 9);
  NuvSetZ(t, 4);
  EXPECT_EQ(t.position(), Vector3(2, 9, 4));
  NuvSetLocalX(t, 1);
  // World x 2 was local x -3. Setting local x to 1 changes only that, and y and z match their
  // world values because the root is offset in x alone.
  EXPECT_EQ(t.localPosition(), Vector3(1, 9, 4));
  NuvSetLocalYZ(t, 0, 0);
  NuvSetLocalXY(t, 3, 3);
  EXPECT_EQ(t.localPosition(), Vector3(3, 3, 0));
  NuvSetLocalXZ(t, 1, 2);
  NuvSetLocalY(t, 5);
  NuvSetLocalZ(t, 6);
  NuvSetLocalXY(t, plat::Vector2(0, 0));
  // The calls since the last check give (1, 3, 2), (1, 5, 2), (1, 5, 6) and finally (0, 0, 6), so
  // z must survive the XY setter.
  EXPECT_EQ(t.localPosition(), Vector3(0, 0, 6));
  NuvSetLocalScaleX(t, 2);
  NuvSetLocalScaleYZ(t, 3, 4);
  EXPECT_EQ(t.localScale(), Vector3(2, 3, 4));
  NuvSetLocalScaleXY(t, plat::Vector2(5, 5));
  NuvSetLocalScaleXZ(t, 1, 1);
  NuvSetLocalScaleY(t, 7);
  NuvSetLocalScaleZ(t, 8);
  // From (2, 3, 4) the steps are (5, 5, 4), (1, 5, 1), (1, 7, 1) and (1, 7, 8).
  EXPECT_EQ(t.localScale(), Vector3(1, 7, 8));
  NuvSetLocalScaleXY(t, 2, 2);
  EXPECT_EQ(t.localScale(), Vector3(2, 2, 8));
}

}  // namespace
