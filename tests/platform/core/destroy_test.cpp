/*
 * Checks when a destroyed object really goes. destroy() waits for the end of the frame, or for a
 * delay in scaled time, while destroyImmediate() takes effect at once. The tests watch this
 * through Ref handles, which turn false once their target is gone, and through the trace shared by
 * the TraceScript components, which shows the order of the hooks.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "trace_script.hpp"

namespace plat {
namespace {

using test::trace;
using test::traced;
using test::TraceScript;

using DestroyTest = testkit::EngineTest;

TEST_F(DestroyTest, DeferredToFrameEndAndStillUsableUntilThen) {
  GameObject& root = testkit::SceneBuilder("Root").child("Child").build();
  Ref<GameObject> child = root.transform().getChild(0).gameObject();
  destroy(root);
  destroy(root);  // twice is harmless
  EXPECT_TRUE(child);
  root.transform().setPosition({1.0f, 0.0f, 0.0f});
  EXPECT_EQ(child->transform().position().x, 1.0f);
  frames(1);
  EXPECT_FALSE(child) << "children go with their parent";
  // One more frame shows that the second destroy() left no request behind for an object already
  // gone.
  frames(1);
}

TEST_F(DestroyTest, DestroyImmediateActsAtOnceAndDetaches) {
  GameObject& root = testkit::SceneBuilder("Root").child("A").up().child("B").build();
  GameObject& a = root.transform().getChild(0).gameObject();
  Ref<GameObject> ref = a;
  destroyImmediate(a);
  EXPECT_FALSE(ref);
  EXPECT_EQ(root.transform().childCount(), 1);
  EXPECT_EQ(root.transform().getChild(0).gameObject().name(), "B");
  destroyImmediate(ref.get());  // null: no effect
}

TEST_F(DestroyTest, DelayCountsScaledTime) {
  GameObject& go = GameObject::create("Timed");
  Ref<GameObject> ref = go;
  destroy(go, 0.5f);
  Time::setTimeScale(0.5f);
  for (int i = 0; i < 9; ++i) frame(0.1f);  // 0.45 s of scaled time
  EXPECT_TRUE(ref);
  // Each frame adds 0.1 * 0.5 = 0.05 s, so the tenth one reaches the delay of 0.5 s.
  frame(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, OnDestroyMayDestroyOthersInTheSameFlush) {
  struct Chain : TraceScript {
    Ref<GameObject> next;
    void onDestroy() override {
      TraceScript::onDestroy();
      // Asks for B while the flush that removes A is still running; B must go in that same flush,
      // not a frame later.
      destroy(next.get());
    }
  };
  GameObject& a = GameObject::create("A");
  GameObject& b = GameObject::create("B");
  b.addComponent<TraceScript>();
  a.addComponent<Chain>().next = b;
  Ref<GameObject> refB = b;
  trace().clear();
  destroy(a);
  frames(1);
  EXPECT_FALSE(refB);
  EXPECT_EQ(traced("onDestroy"), (std::vector<std::string>{"A:onDestroy", "B:onDestroy"}));
}

TEST_F(DestroyTest, DestroyImmediateInsideAwakeLeavesNoDanglingReference) {
  struct SelfDestroyer : Script {
    void awake() override { destroyImmediate(gameObject()); }
  };
  GameObject& go = GameObject::create("Duplicate");
  // awake() runs inside addComponent, so the object is already destroyed when the reference comes
  // back. The reference must still point to valid memory for the checks below.
  SelfDestroyer& s = go.addComponent<SelfDestroyer>();
  // The memory lives until the frame ends; the handle already knows.
  EXPECT_FALSE(s.alive());
  EXPECT_FALSE(Ref<GameObject>(go));
  frames(1);
}

TEST_F(DestroyTest, ComponentsAliveWhenTheProcessEndsMayStillDestroyOthers) {
  // Gives back a helper object when it goes, as the game's level hosts do.
  struct Owner : Script {
    Ref<GameObject> helper;
    ~Owner() override {
      // The helper may have gone first; the handle is then false and is not dereferenced.
      if (helper) destroy(*helper);
    }
  };
  // This style starts the test program anew for the child process, so the child does not inherit
  // the state of earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // std::exit destroys static objects but not locals. The engine's objects thus go during
  // shutdown, with a delayed destroy still pending and ~Owner asking for another; exit code 0
  // shows that this does not crash.
  EXPECT_EXIT(
      {
        destroy(GameObject::create("Pending"), 100.0f);
        Owner& owner = GameObject::create("Owner").addComponent<Owner>();
        owner.helper = GameObject::create("Helper");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace plat
