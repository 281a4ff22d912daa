// Followers of an entity or a transform: where they are placed, with and
// without the parent's rotation, and what happens when the parent goes.

#include "bridge/systems/parent_system.hpp"

#include <gtest/gtest.h>

#include "platform/core/destroy.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using plat::Quaternion;
using plat::Vector3;
using Systems::ParentSystem;

class ParentSystemTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<ParentComp, ParentTransformComp>();
    RegisterTags<ParentNoRotationSyncComp>();
    // The tests call Update() by hand, so a follower is placed or destroyed exactly when a test
    // asks for it.
    StartLevel([this](Level& l) { system = &l.Add<ParentSystem>(); });
  }
  // The entity must still have its object, since the transform reference is dereferenced without a
  // check.
  static plat::Transform& TransformOf(Entity e) { return *e.GetComponent<TransformComp>().transform; }

  ParentSystem* system = nullptr;
};

TEST_F(ParentSystemTest, FollowersSitAtTheirOffsetInTheParentsFrame) {
  const Quaternion parentRotation = Quaternion::euler(0.0f, 90.0f, 0.0f);
  const Quaternion localRotation = Quaternion::euler(30.0f, 0.0f, 0.0f);
  // A start rotation unlike both the identity and the parent's, so a follower that was left alone
  // can be told from one that was reset or turned along.
  const Quaternion followerStart = Quaternion::euler(0.0f, 0.0f, 45.0f);
  // Both kinds of parent and both rotation modes give four runs, and all four must place the
  // follower at the same point.
  for (const bool ofTransform : {false, true}) {
    for (const bool rotationSync : {true, false}) {
      SCOPED_TRACE(std::string(ofTransform ? "transform" : "entity") + (rotationSync ? "" : ", no rotation"));
      const Entity parent = Bound({10.0f, 0.0f, 0.0f});
      // The scale matters for the offset: without it the follower would end at z = -1, and an
      // implementation that left the scale out would pass.
      TransformOf(parent).setLocalScale({2.0f, 2.0f, 2.0f});
      TransformOf(parent).setRotation(parentRotation);
      const Entity follower = Bound();
      TransformOf(follower).setRotation(followerStart);
      if (ofTransform)
        follower.AddComponent(
            ParentTransformComp{{}, TransformOf(parent), {1.0f, 0.0f, 0.0f}, localRotation});
      else
        follower.AddComponent(ParentComp{{}, parent, {1.0f, 0.0f, 0.0f}, localRotation});
      // The tag switches off turning but not placing; the expected position stays the same.
      if (!rotationSync) follower.AddTag<ParentNoRotationSyncComp>();
      system->Update();
      // (1, 0, 0) in a frame turned 90 degrees about y and scaled by 2: 2 units along -z.
      EXPECT_EQ(TransformOf(follower).position(), (Vector3{10.0f, 0.0f, -2.0f}));
      // The parent's rotation stands on the left, so the local rotation is applied within the
      // parent's frame. Swapping the two gives another result here, as the turns are about
      // different axes.
      EXPECT_EQ(TransformOf(follower).rotation(),
                rotationSync ? parentRotation * localRotation : followerStart);
    }
  }
}

TEST_F(ParentSystemTest, FollowerOfAGoneParentIsDestroyed) {
  struct Case {
    const char* name;
    // A case builds its follower when it is run, inside the level of the fixture it is given, and
    // returns it with the parent already gone.
    std::function<Entity(ParentSystemTest&)> follower;
  };
  const std::vector<Case> cases = {
      {"dead parent entity",
       [](ParentSystemTest& t) {
         const Entity parent = t.Bound();
         const Entity follower = t.Bound();
         follower.AddComponent(ParentComp{{}, parent, {}, Quaternion::identity()});
         // The parent's handle is dead by the time Update() reads it, so the system has to check
         // that it is alive before asking it for a component.
         parent.Destroy();
         return follower;
       }},
      {"parent entity without its object",
       [](ParentSystemTest& t) {
         const Entity parent = t.Bound();
         const Entity follower = t.Bound();
         follower.AddComponent(ParentComp{{}, parent, {}, Quaternion::identity()});
         // Two of the four cases carry this tag, so followers without rotation sync are shown to
         // be destroyed as well.
         follower.AddTag<ParentNoRotationSyncComp>();
         // Here the parent entity lives on and just its object is gone, so checking the entity
         // alone is not enough. The immediate form is used because no frame passes before
         // Update().
         plat::destroyImmediate(TransformOf(parent).gameObject());
         return follower;
       }},
      {"destroyed parent transform",
       [](ParentSystemTest& t) {
         plat::GameObject& anchor = plat::GameObject::create("Anchor");
         const Entity follower = t.Bound();
         follower.AddComponent(ParentTransformComp{{}, anchor.transform(), {}, Quaternion::identity()});
         // The follower's own object is untouched; what ends it is the reference to the anchor's
         // transform that has become empty.
         plat::destroyImmediate(anchor);
         return follower;
       }},
      {"no parent transform",
       [](ParentSystemTest& t) {
         const Entity follower = t.Bound();
         // A parent that was never set is treated like one that was destroyed.
         follower.AddComponent(ParentTransformComp{{}, nullptr, {}, Quaternion::identity()});
         follower.AddTag<ParentNoRotationSyncComp>();
         return follower;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity follower = c.follower(*this);
    system->Update();
    EXPECT_FALSE(follower.IsAlive());
  }
}

}  // namespace
}  // namespace BridgeTest
