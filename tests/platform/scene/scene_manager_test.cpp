// Loading scenes by name: single mode, objects kept across loads, the wake
// order, and asynchronous loads frame by frame.

#include "platform/scene/scene_manager.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/find_objects.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/io/files.hpp"
#include "platform/scene/platform_types.hpp"
#include "tests/platform/scene/scene_test_fixture.hpp"

namespace plat::test {
namespace {

using SceneManagerTest = SceneTest;

// Passing true takes in inactive objects too, so a leftover of an old scene cannot hide from the
// checks by being inactive.
std::vector<std::string> names() {
  std::vector<std::string> out;
  for (Transform* t : findObjectsOfType<Transform>(true)) out.push_back(t->gameObject().name());
  return out;
}

// Starts an asynchronous load and records what it sees each frame.
class Loader : public Script {
 public:
  // Set by the test between loadScene and the first frame: awake has run by then, but start, which
  // reads it, has not.
  std::string scene;
  std::vector<std::string> seen;

 protected:
  // Keeps the object across the load that it starts itself. Without this the single mode load
  // would destroy it, and the routine would end before it could record the new scene.
  void awake() override { dontDestroyOnLoad(*this); }
  base::Enumerator start() override { return load(scene); }

 private:
  // The name is taken by value because a coroutine copies its parameters into its own frame; a
  // reference could dangle after the first co_yield.
  base::Enumerator load(std::string name) {
    std::shared_ptr<AsyncOperation> operation = SceneManager::loadSceneAsync(name);
    while (!operation->isDone()) {
      seen.push_back(std::to_string(operation->progress()) + " " + SceneManager::activeScene().name);
      // Yielding nullptr waits for the next frame, so the loop leaves one entry in seen per frame.
      co_yield nullptr;
    }
    seen.push_back("done " + SceneManager::activeScene().name);
    // Waiting on the operation itself resumes at once when it is done.
    co_yield operation;
    seen.push_back("after " + SceneManager::activeScene().name);
  }
};

// Loads a scene synchronously from its own update, destroying itself.
class SwitchNow : public Script {
 public:
  std::string scene;

 protected:
  void update() override {
    calls().push_back("switch:update");
    // This must stay the last statement: the load destroys the object whose update is still
    // running, so no member may be used after it.
    SceneManager::loadScene(scene);
  }
};

// Provides two scenes with different objects. A has three roots, with Keep in the middle so that
// keeping it shows a gap in the destroy order; B has a child, which shows where children come in
// the wake order.
class TwoScenes : public SceneManagerTest {
 protected:
  void SetUp() override {
    SceneManagerTest::SetUp();
    write("scenes/A.scene.json", R"([
      {"name": "A1", "components": [{"type": "Holder", "label": "a1"}]},
      {"name": "Keep", "components": [{"type": "Holder", "label": "keep"}]},
      {"name": "A2", "components": [{"type": "Holder", "label": "a2"}]}])");
    write("scenes/B.scene.json", R"([
      {"name": "B1", "components": [{"type": "Holder", "label": "b1"}],
       "children": [{"name": "B1child", "components": [{"type": "Holder", "label": "b1child"}]}]},
      {"name": "B2", "components": [{"type": "Holder", "label": "b2"}]}])");
  }
};

TEST_F(TwoScenes, SingleModeReplacesAllButKeptObjectsAndWakesTheNewSceneTogether) {
  ASSERT_TRUE(SceneManager::loadScene("A"));
  EXPECT_EQ(SceneManager::activeScene().name, "A");
  // Waking happens inside loadScene, object by object in file order, each awake followed directly
  // by its own onEnable.
  EXPECT_EQ(calls(), (std::vector<std::string>{"a1:awake", "a1:onEnable", "keep:awake", "keep:onEnable",
                                               "a2:awake", "a2:onEnable"}));
  GameObject& keep = *findNamed("Keep");
  ASSERT_EQ(keep.name(), "Keep");
  dontDestroyOnLoad(keep);
  GameObject::create("Made at run time");  // joins the active scene, goes with it
  // Lets the objects of A start now, so that Keep later shows only an update and no second start.
  frames(1);
  calls().clear();

  ASSERT_TRUE(SceneManager::loadScene("B"));
  EXPECT_EQ(SceneManager::activeScene().name, "B");
  EXPECT_EQ(calls(),
            (std::vector<std::string>{"a1:onDestroy", "a2:onDestroy", "b1:awake", "b1:onEnable",
                                      "b1child:awake", "b1child:onEnable", "b2:awake", "b2:onEnable"}));
  // The object made at run time is missing here, which shows that it went with scene A although no
  // file names it.
  EXPECT_EQ(names(), (std::vector<std::string>{"Keep", "B1", "B1child", "B2"}));

  calls().clear();
  frames(1);
  // Starts for the new objects all come before the first update. Keep, the older object, updates
  // ahead of them.
  EXPECT_EQ(calls(), (std::vector<std::string>{"b1:start", "b1child:start", "b2:start", "keep:update",
                                               "b1:update", "b1child:update", "b2:update"}));
}

TEST_F(TwoScenes, SyncLoadFromAnUpdateReplacesTheSceneAtOnce) {
  ComponentRegistry::add<SwitchNow>("SwitchNow");
  write("scenes/S.scene.json", R"([{"name": "Switch", "components": [{"type": "SwitchNow"}]},
                                   {"name": "Late", "components": [{"type": "Holder", "label": "late"}]}])");
  ASSERT_TRUE(SceneManager::loadScene("S"));
  // The target scene is not in the file, so it is set here; this is early enough because update
  // first runs in frames(1).
  findObjectOfType<SwitchNow>()->scene = "B";
  calls().clear();
  frames(1);
  // The switch updates first and destroys the rest of its scene at once; the
  // new scene wakes inside the call and starts in the next frame.
  EXPECT_EQ(SceneManager::activeScene().name, "B");
  // Late starts because starts run ahead of updates, but it has no update of its own: it is
  // destroyed before its turn comes.
  EXPECT_EQ(calls(), (std::vector<std::string>{"late:start", "switch:update", "late:onDestroy", "b1:awake",
                                               "b1:onEnable", "b1child:awake", "b1child:onEnable", "b2:awake",
                                               "b2:onEnable"}));
  calls().clear();
  frames(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"b1:start", "b1child:start", "b2:start", "b1:update",
                                               "b1child:update", "b2:update"}));
}

TEST_F(TwoScenes, AsyncLoadRisesTo09ThenReplacesTheSceneTwoFramesLater) {
  ASSERT_TRUE(SceneManager::loadScene("A"));
  frames(1);
  calls().clear();

  // The call only queues the load: nothing is read or replaced until a frame runs, hence progress
  // 0 here.
  std::shared_ptr<AsyncOperation> operation = SceneManager::loadSceneAsync("B");
  EXPECT_FALSE(operation->isDone());
  EXPECT_EQ(operation->progress(), 0.0f);

  frames(1);  // the file is read; the old scene runs the whole frame
  EXPECT_FALSE(operation->isDone());
  EXPECT_EQ(operation->progress(), 0.9f);
  EXPECT_EQ(SceneManager::activeScene().name, "A");
  EXPECT_EQ(calls(), (std::vector<std::string>{"a1:update", "keep:update", "a2:update"}));
  calls().clear();

  frames(1);  // at the frame's start the new scene replaces the old, then runs it
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(SceneManager::activeScene().name, "B");
  // Keep is destroyed with the rest this time, since nothing in this test marked it with
  // dontDestroyOnLoad.
  EXPECT_EQ(calls(), (std::vector<std::string>{"a1:onDestroy", "keep:onDestroy", "a2:onDestroy", "b1:awake",
                                               "b1:onEnable", "b1child:awake", "b1child:onEnable", "b2:awake",
                                               "b2:onEnable", "b1:start", "b1child:start", "b2:start",
                                               "b1:update", "b1child:update", "b2:update"}));
}

TEST_F(TwoScenes, RoutineWaitingOnAnAsyncLoadSurvivesTheLoad) {
  ComponentRegistry::add<Loader>("Loader");
  write("scenes/Start.scene.json", R"([{"name": "SceneLoader", "components": [{"type": "Loader"}]}])");
  ASSERT_TRUE(SceneManager::loadScene("Start"));
  Loader& loader = *findObjectOfType<Loader>();
  loader.scene = "B";
  frames(4);
  // The first entry is from the frame that requests the load, the second from the next frame with
  // the file read and the old scene still active. By the third pass the swap has happened.
  EXPECT_EQ(loader.seen, (std::vector<std::string>{"0.000000 Start", "0.900000 Start", "done B", "after B"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"SceneLoader", "B1", "B1child", "B2"}));
}

TEST_F(TwoScenes, AsyncLoadsRequestedTogetherRunInTurn) {
  ASSERT_TRUE(SceneManager::loadScene("A"));
  // Both requests are made before a frame runs. Each load takes two frames, one to read and one to
  // replace, so after two frames only the first is done and after four both are.
  auto first = SceneManager::loadSceneAsync("B");
  auto second = SceneManager::loadSceneAsync("A");
  frames(2);
  EXPECT_TRUE(first->isDone());
  EXPECT_FALSE(second->isDone());
  EXPECT_EQ(SceneManager::activeScene().name, "B");
  frames(2);
  EXPECT_TRUE(second->isDone());
  EXPECT_EQ(SceneManager::activeScene().name, "A");
  EXPECT_EQ(names(), (std::vector<std::string>{"A1", "Keep", "A2"}));
}

TEST_F(TwoScenes, FailedAsyncLoadIsDoneAndKeepsTheOldScene) {
  ASSERT_TRUE(SceneManager::loadScene("A"));
  // The text "x" cannot be read into the integer field count, so this file exists and parses but
  // fails while its objects are built.
  write("scenes/Broken.scene.json", R"([{"components": [{"type": "Holder", "count": "x"}]}])");
  for (const char* scene : {"Missing", "Broken"}) {
    SCOPED_TRACE(scene);
    log().clear();
    auto operation = SceneManager::loadSceneAsync(scene);
    // One frame more than a good load needs, so an error logged again in a later frame would raise
    // the count above 1.
    frames(3);
    // A failed load must still end as done; a routine polling isDone, as Loader does, would
    // otherwise wait for good.
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(SceneManager::activeScene().name, "A");
    EXPECT_EQ(names(), (std::vector<std::string>{"A1", "Keep", "A2"}));
    EXPECT_EQ(log().count("not loaded"), 1);
  }
}

TEST_F(TwoScenes, FailedLoadLeavesTheOldSceneActive) {
  ASSERT_TRUE(SceneManager::loadScene("A"));
  // Remembers the scene's number and not its name, so a new scene that was merely called A again
  // would be noticed.
  const int sceneA = SceneRegistry::activeScene();
  // The first object is valid and the second names an unknown component type, so the load fails
  // after there is something to undo.
  write("scenes/Broken.scene.json", R"([{"name": "Half"}, {"components": [{"type": "Nope"}]}])");
  ASSERT_FALSE(SceneManager::loadScene("Broken"));
  EXPECT_EQ(SceneRegistry::activeScene(), sceneA);
  EXPECT_EQ(GameObject::create("Late").scene(), sceneA) << "new objects join the old scene itself";
  // The four roots are A1, Keep, A2 and the Late object created just above.
  EXPECT_EQ(SceneRegistry::rootObjects(sceneA).size(), 4u);

  ASSERT_TRUE(SceneManager::loadScene("B"));
  EXPECT_EQ(names(), (std::vector<std::string>{"B1", "B1child", "B2"}));
}

TEST_F(SceneManagerTest, SceneNamesCannotPickOtherFiles) {
  // These files really exist where the bad names would lead, and the test checks the message too,
  // so a plain missing file cannot pass for a refused name.
  write("secret.scene.json", "[]");
  write("scenes/sub/X.scene.json", "[]");
  write("scenes/Cut", "[]");  // what a NUL would cut "Cut\0.scene.json" to
  using namespace std::string_view_literals;
  for (std::string_view name : {"../secret"sv, "sub/X"sv, ""sv, ".hidden"sv, "a\\b"sv, "Cut\0"sv}) {
    log().clear();
    EXPECT_FALSE(SceneManager::loadScene(name)) << name;
    EXPECT_TRUE(log().contains("not a scene name")) << name;
  }
}

// Objects still loaded when the process ends are destroyed after main, with
// the other statics: the systems their components registered with must still
// be there (a fuzzing find: a 2D body's scene had gone first).
TEST_F(SceneManagerTest, ObjectsAliveWhenTheProcessEndsGoCleanly) {
  const auto text = Files::readAllText(std::filesystem::path(NUV_SOURCE_DIR) /
                                       "tests/platform/scene/fixtures/components_alive_at_exit.scene.json");
  ASSERT_TRUE(text);
  write("scenes/Alive.scene.json", *text);
  // In this style the child process runs the test binary afresh up to the statement below, so it
  // begins with its own untouched statics.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // std::exit runs the destructors of statics, which is the part under test, and a crash there
  // spoils the expected code 0. A failed load leaves through std::_Exit(2), which skips those
  // destructors and so stays distinguishable from a crash.
  EXPECT_EXIT(
      {
        registerPlatformTypes();
        if (!SceneManager::loadScene("Alive")) std::_Exit(2);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace plat::test
