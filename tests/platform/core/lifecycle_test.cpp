/*
 * Pins down the order of script callbacks from waking to destruction, including batches, inactive
 * parents, and scripts that throw or create others. Scripts based on TraceScript append
 * "label:callback" lines to one shared log, which the tests compare with the expected sequence,
 * whole or filtered by traced(). Waking already writes the label, so labels are set inside a
 * WakeBatch or by the scene builder's setup function. Tests that want no fixed updates in the log
 * first raise the fixed step to one second.
 */
#include <gtest/gtest.h>

#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/wake_batch.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "trace_script.hpp"

namespace plat {
namespace {

using test::trace;
using test::traced;
using test::TraceScript;
using Lines = std::vector<std::string>;

class LifecycleTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    trace().clear();
  }
  // The batch closes as the function returns. On an active object awake and onEnable are therefore
  // already logged when the caller gets the reference; on an inactive one nothing is logged yet.
  template <class T = TraceScript>
  static T& addTrace(GameObject& go, std::string label) {
    WakeBatch batch;  // set the label before awake runs
    auto& s = go.addComponent<T>();
    s.label = std::move(label);
    return s;
  }
};

TEST_F(LifecycleTest, AddComponentOnActiveObjectWakesAtOnceStartsBeforeFirstUpdate) {
  GameObject& go = GameObject::create("A");
  addTrace(go, "a");
  EXPECT_EQ(trace(), (Lines{"a:awake", "a:onEnable"}));
  // A frame of 0.02 s covers exactly one default fixed step, hence the single fixedUpdate in the
  // expected list.
  frame(0.02f);
  EXPECT_EQ(traced("a:"), (Lines{"a:awake", "a:onEnable", "a:start", "a:fixedUpdate", "a:update",
                                 "a:lateUpdate", "a:onGui"}));
}

// Adds a second script from its own awake.
class AddsInAwake : public TraceScript {
 protected:
  void awake() override {
    record("awake");
    // No batch is opened here, so the new script wakes inside this call, between the two recorded
    // lines.
    gameObject().addComponent<TraceScript>();
    record("awake returns");
  }
};

TEST_F(LifecycleTest, ComponentAddedInAwakeWakesAloneAndTheAwakeFinishesFirst) {
  GameObject& go = GameObject::create("Host");
  addTrace(go, "first");
  // "first" is awake by now. Its absence from the later comparison shows that adding a script does
  // not wake the existing ones again.
  trace().clear();
  addTrace<AddsInAwake>(go, "adder");
  // The added script is named after its object ("Host"); the adder gets its
  // onEnable only once its own awake has returned.
  EXPECT_EQ(trace(),
            (Lines{"adder:awake", "Host:awake", "Host:onEnable", "adder:awake returns", "adder:onEnable"}));
}

TEST_F(LifecycleTest, AllAwakesOfABatchRunBeforeAnyStart) {
  GameObject& root = testkit::SceneBuilder("Root")
                         .add<TraceScript>([](TraceScript& s) { s.label = "r"; })
                         .child("Child")
                         .add<TraceScript>([](TraceScript& s) { s.label = "c"; })
                         .build();
  // Waking goes object by object, parent first: awake and onEnable of one script come as a pair
  // before the next script's awake.
  EXPECT_EQ(trace(), (Lines{"r:awake", "r:onEnable", "c:awake", "c:onEnable"}));
  trace().clear();
  Time::setFixedDeltaTime(1.0f);  // no fixed step in this frame
  frames(1);
  EXPECT_EQ(trace(), (Lines{"r:start", "c:start", "r:update", "c:update", "r:lateUpdate", "c:lateUpdate",
                            "r:onGui", "c:onGui"}));
  (void)root;
}

TEST_F(LifecycleTest, DisabledScriptIsAwokenButNotEnabledOrStarted) {
  GameObject& go = GameObject::create("A");
  {
    // Without the batch the script would be enabled on being added, and onEnable would be logged
    // before setEnabled(false) could prevent it.
    WakeBatch batch;
    auto& s = go.addComponent<TraceScript>();
    s.label = "a";
    s.setEnabled(false);
  }
  EXPECT_EQ(trace(), (Lines{"a:awake"}));
  frames(2);
  EXPECT_EQ(trace(), (Lines{"a:awake"}));
  // Enabling calls onEnable at once, but start still waits for the next frame, and awake is not
  // repeated.
  go.getComponent<TraceScript>()->setEnabled(true);
  EXPECT_EQ(trace(), (Lines{"a:awake", "a:onEnable"}));
  Time::setFixedDeltaTime(1.0f);
  frames(1);
  EXPECT_EQ(traced("start"), (Lines{"a:start"}));
  EXPECT_EQ(traced("update").front(), "a:update");
}

TEST_F(LifecycleTest, InactiveObjectIsNotWokenUntilActivated) {
  GameObject& go = GameObject::create("A");
  go.setActive(false);
  addTrace(go, "a");
  frames(1);
  EXPECT_TRUE(trace().empty());
  go.setActive(true);
  EXPECT_EQ(trace(), (Lines{"a:awake", "a:onEnable"}));
}

TEST_F(LifecycleTest, NeverActiveObjectGetsNeitherAwakeNorOnDestroy) {
  GameObject& go = GameObject::create("A");
  go.setActive(false);
  addTrace(go, "a");
  // onDestroy is the counterpart of awake: a script that was never woken is not told of its
  // destruction.
  destroy(go);
  frames(1);
  EXPECT_TRUE(trace().empty());
}

TEST_F(LifecycleTest, DeactivationThroughParentDisablesAndReactivationEnables) {
  GameObject& root = testkit::SceneBuilder("Root")
                         .child("Child")
                         .add<TraceScript>([](TraceScript& s) { s.label = "c"; })
                         .build();
  frames(1);
  trace().clear();
  root.setActive(false);
  EXPECT_EQ(trace(), (Lines{"c:onDisable"}));
  EXPECT_FALSE(root.transform().getChild(0).gameObject().activeInHierarchy());
  // The child's own flag is untouched by the parent's change. That is why activating the root
  // alone is enough to bring the child back.
  EXPECT_TRUE(root.transform().getChild(0).gameObject().activeSelf());
  frames(1);
  EXPECT_EQ(trace(), (Lines{"c:onDisable"})) << "no frame calls while inactive";
  root.setActive(true);
  EXPECT_EQ(trace(), (Lines{"c:onDisable", "c:onEnable"})) << "awake and start run once only";
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDeactivates) {
  GameObject& off = GameObject::create("Off");
  off.setActive(false);
  GameObject& go = GameObject::create("A");
  addTrace(go, "a");
  // Moving an active object under an inactive parent has the same effect as deactivating it:
  // onDisable runs within setParent(), and detaching it runs onEnable.
  go.transform().setParent(&off.transform());
  EXPECT_FALSE(go.activeInHierarchy());
  EXPECT_EQ(trace().back(), "a:onDisable");
  go.transform().setParent(nullptr);
  EXPECT_TRUE(go.activeInHierarchy());
  EXPECT_EQ(trace().back(), "a:onEnable");
}

TEST_F(LifecycleTest, DestroyRunsOnDisableThenOnDestroyAtFrameEnd) {
  GameObject& root = testkit::SceneBuilder("Root")
                         .add<TraceScript>([](TraceScript& s) { s.label = "r"; })
                         .child("Child")
                         .add<TraceScript>([](TraceScript& s) { s.label = "c"; })
                         .build();
  frames(1);
  trace().clear();
  destroy(root);
  // destroy() just queues the object, so no callback runs until the end of the next frame.
  EXPECT_TRUE(trace().empty());
  frames(1);
  // The frame's calls still ran; then the destroys, on-disables before on-destroys.
  Lines tail(trace().end() - 4, trace().end());
  EXPECT_EQ(tail, (Lines{"r:onDisable", "c:onDisable", "r:onDestroy", "c:onDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject& go = GameObject::create("A");
  TraceScript& s = addTrace(go, "a");
  Ref<TraceScript> ref = s;
  // Takes effect inside the call, so s dangles from here on and only the Ref may still be asked
  // about the script.
  destroyImmediate(s);
  EXPECT_EQ(trace(), (Lines{"a:awake", "a:onEnable", "a:onDisable", "a:onDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(go.getComponent<TraceScript>(), nullptr);
  // The component left is the Transform, which counts as a component but cannot be removed by
  // itself: the request below is refused with a log line.
  EXPECT_EQ(go.componentCount(), 1);
  destroy(go.transform());
  EXPECT_TRUE(log().contains("cannot be destroyed"));
}

TEST_F(LifecycleTest, ScriptCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : TraceScript {
    bool spawned = false;
    void update() override {
      TraceScript::update();
      // Without this guard later updates would spawn further scripts, whose "s:" lines would mix
      // with those of the first.
      if (spawned) return;
      spawned = true;
      GameObject& go = GameObject::create("Spawned");
      // Closes at the end of update(), so the new script wakes in the middle of the frame but
      // already carries its label.
      WakeBatch batch;
      go.addComponent<TraceScript>().label = "s";
    }
  };
  GameObject& go = GameObject::create("A");
  {
    WakeBatch batch;
    go.addComponent<Spawner>().label = "p";
  }
  Time::setFixedDeltaTime(1.0f);
  frames(1);
  EXPECT_EQ(traced("s:"), (Lines{"s:awake", "s:onEnable"}))
      << "no start or update in the frame it was created";
  frames(1);
  EXPECT_EQ(traced("s:"), (Lines{"s:awake", "s:onEnable", "s:start", "s:update", "s:lateUpdate", "s:onGui"}));
}

TEST_F(LifecycleTest, UpdatesRunInAwakeOrder) {
  GameObject& a = GameObject::create("A");
  GameObject& b = GameObject::create("B");
  b.setActive(false);
  // b's script is added first but stays asleep, so the log can tell waking order from the order in
  // which scripts were added.
  addTrace(b, "b");
  addTrace(a, "a");
  b.setActive(true);  // b wakes after a
  Time::setFixedDeltaTime(1.0f);
  frames(1);
  // The filter is case-sensitive: "a:lateUpdate" has a capital U and does not match.
  EXPECT_EQ(traced("update"), (Lines{"a:update", "b:update"}));
}

TEST_F(LifecycleTest, ExceptionInAScriptIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Script {
    void update() override { throw std::runtime_error("bad state"); }
  };
  GameObject& go = GameObject::create("A");
  go.addComponent<Thrower>();
  // Added after the thrower, so its update comes later in the same frame. Finding it logged once
  // shows that the exception ended just the failing call.
  addTrace(go, "t");
  frames(1);
  EXPECT_TRUE(log().contains("Thrower.update on A failed: bad state"));
  EXPECT_EQ(traced("update").size(), 1u);
}

}  // namespace
}  // namespace plat
