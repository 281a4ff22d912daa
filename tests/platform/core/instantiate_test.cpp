/*
 * Clones small object trees with instantiate() and checks the clone's references, names, placement
 * and wake calls. Linker is the probe: its fields() names the members to be remapped, and its
 * awake() appends to a log shared through trace(), from which a test reads what woke. The fixture
 * empties that log before each test, and tests that compare it after building an original that
 * wakes clear it again just before cloning.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/instantiate.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/wake_batch.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "trace_script.hpp"

namespace plat {
namespace {

using test::trace;
using Lines = std::vector<std::string>;

// A plain struct inside Linker, not a component. Its own fields() exposes anchor to the visitor,
// so that this nested reference is remapped like a top-level one.
struct Settings {
  Ref<Transform> anchor;
  float weight = 1.0f;
  template <class V>
  void fields(V& v) {
    v("anchor", anchor);
    v("weight", weight);
  }
};

class Linker : public Script {
 public:
  Ref<Transform> inside;
  Ref<GameObject> outside;
  Ref<Linker> self;
  std::vector<Ref<Component>> list;
  Settings settings;
  // Absent from fields(), so the clone's copy keeps pointing into the original tree.
  Ref<Transform> undeclared;
  float speed = 0.0f;
  // World position as awake() found it, which tells a pose applied before waking from one applied
  // afterwards.
  Vector3 seenPositionAtAwake;

  template <class V>
  void fields(V& v) {
    v("inside", inside);
    v("outside", outside);
    v("self", self);
    v("list", list);
    v("settings", settings);
    v("speed", speed);
  }

 protected:
  void awake() override {
    seenPositionAtAwake = transform().position();
    trace().push_back(name() + ":awake");
  }
};

// The deleted copy constructor leaves instantiate() no way to duplicate this component; the
// unique_ptr member would rule out copying by itself.
class NotCopyable : public Script {
 public:
  // Declaring the copy constructor suppresses the implicit default one, which
  // addComponent<NotCopyable>() still needs.
  NotCopyable() = default;
  NotCopyable(const NotCopyable&) = delete;
  std::unique_ptr<int> owned;
};

class InstantiateTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    trace().clear();
  }
};

TEST_F(InstantiateTest, RemapsReferencesInsideAndKeepsOutside) {
  GameObject& world = GameObject::create("World");
  GameObject& original = testkit::SceneBuilder("Shooter").child("Gun").child("RopeEnd").build();
  Transform& ropeEnd = *original.transform().find("Gun/RopeEnd");
  Linker& linker = original.addComponent<Linker>();
  linker.inside = ropeEnd;
  linker.outside = world;
  linker.self = linker;
  // One element lies inside the cloned tree and one outside, so remapping has to be decided per
  // element, not for the list as a whole.
  linker.list = {Ref<Component>(ropeEnd), Ref<Component>(world.transform())};
  linker.settings.anchor = original.transform();
  linker.settings.weight = 3.5f;
  linker.undeclared = ropeEnd;
  linker.speed = 7.0f;

  GameObject& clone = instantiate(original);
  Linker& copy = *clone.getComponent<Linker>();
  Transform& cloneRopeEnd = *clone.transform().find("Gun/RopeEnd");

  EXPECT_EQ(clone.name(), "Shooter(Clone)");
  EXPECT_EQ(clone.transform().getChild(0).gameObject().name(), "Gun") << "only the root is renamed";
  EXPECT_NE(&copy, &linker);
  EXPECT_EQ(copy.inside.get(), &cloneRopeEnd);
  EXPECT_EQ(copy.outside.get(), &world);
  EXPECT_EQ(copy.self.get(), &copy);
  ASSERT_EQ(copy.list.size(), 2u);
  EXPECT_EQ(copy.list[0].get(), &cloneRopeEnd);
  EXPECT_EQ(copy.list[1].get(), &world.transform());
  EXPECT_EQ(copy.settings.anchor.get(), &clone.transform());
  EXPECT_EQ(copy.settings.weight, 3.5f);
  EXPECT_EQ(copy.speed, 7.0f);
  EXPECT_EQ(copy.undeclared.get(), &ropeEnd) << "only declared fields are remapped";
  // The original is untouched.
  EXPECT_EQ(linker.inside.get(), &ropeEnd);
  EXPECT_EQ(linker.self.get(), &linker);
}

TEST_F(InstantiateTest, WakesInsideTheCallAfterPlacingAtThePose) {
  GameObject& original = GameObject::create("Coin");
  original.setActive(false);
  original.addComponent<Linker>();
  original.setActive(true);
  // The original logged its own awake when it was activated; dropping that line leaves just what
  // the clone adds.
  trace().clear();
  Vector3 at{1.0f, 2.0f, 3.0f};
  GameObject& clone = instantiate(original, at, Quaternion::identity());
  EXPECT_EQ(trace(), (Lines{"Coin(Clone):awake"}));
  EXPECT_TRUE(clone.getComponent<Linker>()->awoken());
  // The original woke before any position was set, so (1, 2, 3) can come only from the clone's own
  // awake() running after the pose was applied.
  EXPECT_EQ(clone.getComponent<Linker>()->seenPositionAtAwake, at);
}

TEST_F(InstantiateTest, KeepsActiveFlagsAndWakesOnlyActiveParts) {
  // active(false) applies to Panel and up() goes back to Popup, so there is one Linker on an
  // inactive child and one on the active root.
  GameObject& original =
      testkit::SceneBuilder("Popup").child("Panel").active(false).add<Linker>().up().add<Linker>().build();
  trace().clear();
  GameObject& clone = instantiate(original);
  EXPECT_EQ(trace(), (Lines{"Popup(Clone):awake"}));
  GameObject& panel = clone.transform().getChild(0).gameObject();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(panel.getComponent<Linker>()->awoken());
  panel.setActive(true);
  EXPECT_EQ(trace().back(), "Panel:awake");
}

TEST_F(InstantiateTest, ParentAndPlacement) {
  GameObject& holder = GameObject::create("Holder");
  holder.transform().setPosition({10.0f, 0.0f, 0.0f});
  GameObject& original = testkit::SceneBuilder("Root").child("Child").at({0.0f, 1.0f, 0.0f}).build();
  original.transform().setPosition({0.0f, 0.0f, 5.0f});
  const GameObject& child = original.transform().getChild(0).gameObject();

  // Without the third argument the local pose is kept: local (0, 0, 5) under a holder at (10, 0,
  // 0) gives world (10, 0, 5).
  GameObject& underHolder = instantiate(original, &holder.transform());
  EXPECT_EQ(underHolder.transform().parent(), &holder.transform());
  EXPECT_EQ(underHolder.transform().localPosition(), (Vector3{0.0f, 0.0f, 5.0f}));
  EXPECT_EQ(underHolder.transform().position(), (Vector3{10.0f, 0.0f, 5.0f}));

  // With true the world pose is kept instead, so the clone stays at (0, 0, 5) although its parent
  // is at x = 10.
  GameObject& worldSpace = instantiate(original, &holder.transform(), true);
  EXPECT_EQ(worldSpace.transform().position(), (Vector3{0.0f, 0.0f, 5.0f}));

  // A child cloned on its own lands at its world pose, as a root.
  GameObject& fromChild = instantiate(child);
  EXPECT_EQ(fromChild.transform().parent(), nullptr);
  EXPECT_EQ(fromChild.transform().position(), (Vector3{0.0f, 1.0f, 5.0f}));
}

TEST_F(InstantiateTest, ComponentOverloadReturnsTheCounterpart) {
  GameObject& original = testkit::SceneBuilder("Root").child("Child").add<Linker>().build();
  Linker& inChild = *original.getComponentInChildren<Linker>();
  // Given a component, instantiate() clones the object that carries it, here Child and not Root,
  // and returns the matching component of the clone.
  Linker& copy = instantiate(inChild);
  EXPECT_NE(&copy, &inChild);
  EXPECT_EQ(copy.gameObject().name(), "Child(Clone)");
}

TEST_F(InstantiateTest, TemplateIsNeverWokenButItsClonesAre) {
  GameObject* tpl = nullptr;
  {
    // The batch holds back waking until the scope closes. The object has to be marked as a
    // template before that, or its Linker would wake like an ordinary one.
    WakeBatch batch;
    tpl = &GameObject::create("Hook");
    tpl->addComponent<Linker>();
    SceneRegistry::markAsTemplate(*tpl);
  }
  frames(1);
  EXPECT_TRUE(trace().empty());
  GameObject& clone = instantiate(*tpl);
  EXPECT_EQ(trace(), (Lines{"Hook(Clone):awake"}));
  EXPECT_EQ(clone.scene(), SceneRegistry::activeScene());
  EXPECT_FALSE(tpl->getComponent<Linker>()->awoken());
}

TEST_F(InstantiateTest, UncopyableComponentThrowsAndLeavesNothing) {
  GameObject& original = GameObject::create("Bad");
  original.addComponent<NotCopyable>();
  // Counted after the original is complete, so an equal count later means that the partly built
  // clone left no live objects behind.
  int before = ObjectRegistry::liveCount();
  EXPECT_THROW(instantiate(original), PlatformError);
  EXPECT_EQ(ObjectRegistry::liveCount(), before);
}

}  // namespace
}  // namespace plat
