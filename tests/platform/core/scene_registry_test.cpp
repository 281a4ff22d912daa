/*
 * Checks which scene a game object belongs to after it is created, reparented, kept or marked as a
 * template, and what survives an unload. The tests compare against the ids that beginScene returns
 * and the registry's named scenes, not against fixed numbers. Teardown order is read from the
 * shared trace that TraceScript fills, and refused calls are recognised by their log message.
 */
#include <gtest/gtest.h>

#include "platform/core/scene_registry.hpp"
#include "platform/core/wake_batch.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "trace_script.hpp"

namespace plat {
namespace {

using test::trace;
using test::traced;
using Lines = std::vector<std::string>;

using SceneRegistryTest = testkit::EngineTest;

TEST_F(SceneRegistryTest, UnloadKeepsMarkedRootsAndTemplates) {
  // The trace is a static list that outlives a single test, so it is emptied before its lines are
  // compared exactly.
  trace().clear();
  GameObject& keptRoot = testkit::SceneBuilder("Kept").child("Inner").add<test::TraceScript>().build();
  GameObject& level = GameObject::create("Level");
  level.addComponent<test::TraceScript>();
  GameObject* tpl = nullptr;
  {
    // An object that has already been woken is refused as a template, so creating and marking both
    // happen while the batch is still open.
    WakeBatch batch;
    tpl = &GameObject::create("Template");
    SceneRegistry::markAsTemplate(*tpl);
  }
  // Marking a child marks its root.
  dontDestroyOnLoad(*keptRoot.transform().getChild(0).gameObject().getComponent<test::TraceScript>());
  EXPECT_EQ(keptRoot.scene(), SceneRegistry::keptScene);
  EXPECT_EQ(keptRoot.transform().getChild(0).gameObject().scene(), SceneRegistry::keptScene);

  // The handles are taken before the unload because a Ref can be tested after its object is
  // destroyed, while a plain reference cannot.
  Ref<GameObject> kept = keptRoot, gone = level, templ = *tpl;
  SceneRegistry::unloadAllExceptKept();
  int next = SceneRegistry::beginScene("Level02");
  EXPECT_TRUE(kept);
  EXPECT_TRUE(templ);
  EXPECT_FALSE(gone);
  // No start line is expected, because no frame runs between creating the object and unloading it.
  EXPECT_EQ(traced("Level:"), (Lines{"Level:awake", "Level:onEnable", "Level:onDisable", "Level:onDestroy"}));
  EXPECT_EQ(SceneRegistry::activeSceneName(), "Level02");
  EXPECT_EQ(SceneRegistry::activeScene(), next);
  EXPECT_EQ(GameObject::create("New").scene(), next);
  // "New" is the one root made since beginScene; the template and the kept root stay in scenes of
  // their own.
  EXPECT_EQ(SceneRegistry::rootObjects(next).size(), 1u);
  EXPECT_EQ(SceneRegistry::rootObjects(SceneRegistry::keptScene), (std::vector<GameObject*>{&keptRoot}));
}

TEST_F(SceneRegistryTest, SetActiveSceneReturnsToAnEarlierScene) {
  const int first = SceneRegistry::beginScene("First");
  const int second = SceneRegistry::beginScene("Second");
  ASSERT_NE(first, second);
  EXPECT_TRUE(SceneRegistry::setActiveScene(first));
  EXPECT_EQ(SceneRegistry::activeSceneName(), "First");
  EXPECT_EQ(GameObject::create("Joins").scene(), first);
  for (int bad : {SceneRegistry::templatesScene, SceneRegistry::keptScene, second + 1, -1}) {
    // Clearing the log in each pass makes the message prove that this id was refused, not an
    // earlier one.
    log().clear();
    EXPECT_FALSE(SceneRegistry::setActiveScene(bad)) << bad;
    EXPECT_TRUE(log().contains("not a loaded scene")) << bad;
    EXPECT_EQ(SceneRegistry::activeScene(), first) << bad;
  }
}

TEST_F(SceneRegistryTest, ReparentingMovesToTheParentsScene) {
  GameObject& kept = GameObject::create("Kept");
  dontDestroyOnLoad(kept);
  GameObject& child = GameObject::create("Child");
  child.transform().setParent(&kept.transform());
  EXPECT_EQ(child.scene(), SceneRegistry::keptScene);
}

TEST_F(SceneRegistryTest, OnlyUnwokenRootsBecomeTemplates) {
  GameObject& root = testkit::SceneBuilder("Root").child("Child").add<test::TraceScript>().build();
  SceneRegistry::markAsTemplate(root.transform().getChild(0).gameObject());
  EXPECT_TRUE(log().contains("is not a root object"));
  SceneRegistry::markAsTemplate(root);
  EXPECT_TRUE(log().contains("has already been woken"));
  EXPECT_NE(root.scene(), SceneRegistry::templatesScene);
}

}  // namespace
}  // namespace plat
