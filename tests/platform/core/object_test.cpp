/*
 * Checks object names, ids and hide flags, and what a Ref reports before and after its target
 * dies. A Ref can still be tested and compared once its object is gone, while dereferencing it
 * throws MissingReferenceError. destroy() takes effect at the end of a frame, so a frame has to
 * run before the Ref turns false; destroyImmediate() needs none.
 */
#include <gtest/gtest.h>

#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/missing_reference_error.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat {
namespace {

class Marker : public Script {};

using ObjectTest = testkit::EngineTest;

TEST_F(ObjectTest, ToStringNamesObjectAndType) {
  GameObject& go = GameObject::create("Hook");
  Marker& m = go.addComponent<Marker>();
  EXPECT_EQ(go.toString(), "Hook (GameObject)");
  EXPECT_EQ(go.transform().toString(), "Hook (Transform)");
  EXPECT_EQ(m.toString(), "Hook (Marker)");
  // A component has no name of its own: setting it renames the object that carries it.
  m.setName("Renamed");
  EXPECT_EQ(go.name(), "Renamed");
}

TEST_F(ObjectTest, InstanceIdsAreUniqueAndIncreasing) {
  GameObject& a = GameObject::create("A");
  GameObject& b = GameObject::create("B");
  EXPECT_GT(a.instanceId(), 0);
  // create() numbers the object first and its Transform next, so both ids lie below those of an
  // object created later.
  EXPECT_LT(a.instanceId(), a.transform().instanceId());
  EXPECT_LT(a.transform().instanceId(), b.instanceId());
}

TEST_F(ObjectTest, HideFlagsMaskBits) {
  GameObject& go = GameObject::create("EventSystem");
  EXPECT_EQ(go.hideFlags(), HideFlags::None);
  go.setHideFlags(HideFlags::DontSave);
  EXPECT_EQ(static_cast<unsigned>(go.hideFlags() & static_cast<HideFlags>(0x34)), 0x34u);
  // 61 is 0x3D, which contains all bits of 0x34 and adds 0x09.
  EXPECT_EQ(static_cast<unsigned>(HideFlags::HideAndDontSave), 61u);
}

TEST_F(ObjectTest, RefTestsFalseOnceDestroyedAndThrowsOnUse) {
  GameObject& go = GameObject::create("Target");
  Ref<GameObject> ref = go;
  Ref<Transform> t = go.transform();
  Ref<GameObject> empty;
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref->name(), "Target");
  EXPECT_TRUE(empty == nullptr);

  destroy(go);
  EXPECT_TRUE(ref) << "deferred destroy keeps the object alive until the frame ends";
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(t);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_THROW((void)ref->name(), MissingReferenceError);
  EXPECT_THROW((void)*t, MissingReferenceError);
  EXPECT_THROW((void)empty->name(), MissingReferenceError);
  // EXPECT_THROW cannot look at the message, hence the explicit try. ADD_FAILURE keeps the test
  // from passing when nothing is thrown.
  try {
    (void)t->childCount();
    ADD_FAILURE() << "no exception";
  } catch (const MissingReferenceError& e) {
    EXPECT_NE(std::string(e.what()).find("Transform"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("destroyed"), std::string::npos) << e.what();
  }
}

TEST_F(ObjectTest, RefToDeadObjectNeverMatchesSlotReuse) {
  GameObject& a = GameObject::create("A");
  Ref<GameObject> old = a;
  destroyImmediate(a);
  // New objects reuse freed slots; the stale handle must not see them.
  for (int i = 0; i < 8; ++i) GameObject::create("B" + std::to_string(i));
  EXPECT_FALSE(old);
  Ref<GameObject> again = old;
  // Two dead handles copied from one another still compare equal, although get() would give null
  // for both.
  EXPECT_TRUE(again == old);
}

TEST_F(ObjectTest, RefConversionsAndCasts) {
  GameObject& go = GameObject::create("A");
  Marker& m = go.addComponent<Marker>();
  Ref<Marker> marker = m;
  Ref<Component> asComponent = marker;
  EXPECT_EQ(asComponent.get(), &m);
  EXPECT_EQ(refCast<Marker>(asComponent).get(), &m);
  // A cast to a type the target does not have gives an empty Ref instead of throwing.
  EXPECT_EQ(refCast<Transform>(asComponent).get(), nullptr);
  std::hash<Ref<Marker>> hash;
  // The hash depends on the target, not on the handle, as unordered containers require of keys
  // that compare equal.
  EXPECT_EQ(hash(marker), hash(Ref<Marker>(m)));
}

}  // namespace
}  // namespace plat
