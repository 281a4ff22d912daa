/*
 * Checks the Animator component inside running engine frames: the controller is built from JSON,
 * put on a game object, and advanced by frame() instead of by direct updates. A test changes the
 * animator, runs some frames and reads layer 0 through state(). Errors are observed as log lines,
 * and inverse-kinematics passes through scripts on the same object that record the layers they are
 * called for.
 */
#include "platform/anim/animator.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/script.hpp"
#include "platform/core/time.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat {
namespace {

constexpr float kFrame = 0.0625f;  // exact in binary

// Keeps each call's layer index in order, so a test can check both how often and in what order
// layers were passed on.
struct IkProbe : Script {
  std::vector<int> layers;
  void onAnimatorIk(int layer) override { layers.push_back(layer); }
};

// None of the transitions gives a duration, so they switch without a fade. Each layer starts in
// its first listed state, and only the second layer, index 1, asks for the inverse-kinematics
// pass.
std::shared_ptr<AnimatorController> gunController() {
  auto data = Json::parse(R"({
    "parameters": [{"name": "isPull", "type": "Bool"}],
    "layers": [
      {"name": "Base Layer", "states": [
        {"name": "Gun_Idle", "length": 1, "loop": true,
         "transitions": [{"to": "Gun_pullLoop", "conditions": [{"if": "isPull"}]}]},
        {"name": "Gun_fire", "length": 0.25, "transitions": [{"to": "Gun_Idle", "exitTime": 1}]},
        {"name": "Gun_pullLoop", "length": 0.5, "loop": true}]},
      {"name": "Aim", "ikPass": true, "states": [{"name": "Aim", "length": 1, "loop": true}]}]})");
  return AnimatorController::fromJson(data, "Gun");
}

class AnimatorTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The game object holds the component; the fixture only keeps a pointer to it.
    animator = &GameObject::create("Gun").addComponent<Animator>();
    animator->setRuntimeAnimatorController(gunController());
  }
  static void run(int n) {
    for (int i = 0; i < n; ++i) frame(kFrame);
  }
  AnimatorStateInfo state() const { return animator->getCurrentAnimatorStateInfo(0); }

  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, FramesAdvanceItAndTheFireStateReturnsToIdle) {
  animator->play("Gun_fire");
  run(3);
  EXPECT_TRUE(state().isName("Gun_fire"));
  EXPECT_EQ(state().normalizedTime, 0.75f);
  // The fourth frame completes 0.25 s, which is exit time 1, and idle is current at once.
  run(1);
  EXPECT_TRUE(state().isName("Gun_Idle"));
}

TEST_F(AnimatorTest, PlayByHashFromANormalizedTime) {
  animator->play(Animator::stringToHash("Gun_pullLoop"), 0, 1.5f);
  run(2);
  EXPECT_EQ(state().shortNameHash, Animator::stringToHash("Gun_pullLoop"));
  // Two frames are 0.125 s, a quarter of the 0.5 s state, added to the starting 1.5.
  EXPECT_EQ(state().normalizedTime, 1.75f);
}

TEST_F(AnimatorTest, ScaledTimeDrivesItAndDisablingPausesIt) {
  animator->setBool("isPull", true);
  // This frame only makes the switch, leaving the pull state at 0; the next two bring it to 0.125
  // / 0.5 = 0.25.
  run(1);
  ASSERT_TRUE(state().isName("Gun_pullLoop"));
  run(2);
  EXPECT_EQ(state().normalizedTime, 0.25f);

  Time::setTimeScale(0.5f);
  // At half speed two frames are worth 0.0625 s, which adds 0.125.
  run(2);
  EXPECT_EQ(state().normalizedTime, 0.375f);

  animator->setEnabled(false);
  run(4);
  EXPECT_EQ(state().normalizedTime, 0.375f);
  animator->setEnabled(true);
  // Playback resumes where it stopped: the four frames spent disabled are not caught up, and one
  // half-speed frame adds 0.0625.
  run(1);
  EXPECT_EQ(state().normalizedTime, 0.4375f);

  animator->gameObject().setActive(false);
  run(4);
  EXPECT_EQ(state().normalizedTime, 0.4375f);
}

TEST_F(AnimatorTest, InverseKinematicsPassCallsActiveScriptsForLayersThatAskForIt) {
  auto& probe = animator->gameObject().addComponent<IkProbe>();
  auto& disabled = animator->gameObject().addComponent<IkProbe>();
  disabled.setEnabled(false);
  run(2);
  // One call per frame, for layer 1 alone.
  EXPECT_EQ(probe.layers, (std::vector<int>{1, 1}));
  EXPECT_TRUE(disabled.layers.empty());

  animator->setEnabled(false);
  run(1);
  EXPECT_EQ(probe.layers.size(), 2u);
}

TEST_F(AnimatorTest, EachLayerWithAnInverseKinematicsPassGetsItsOwnCallInLayerOrder) {
  auto data = Json::parse(R"({"layers": [
      {"name": "Body", "ikPass": true, "states": [{"name": "Walk", "length": 1, "loop": true}]},
      {"name": "Face", "states": [{"name": "Blink", "length": 1, "loop": true}]},
      {"name": "Hands", "ikPass": true, "states": [{"name": "Grip", "length": 1, "loop": true}]}]})");
  animator->setRuntimeAnimatorController(AnimatorController::fromJson(data, "Rig"));
  auto& probe = animator->gameObject().addComponent<IkProbe>();
  run(2);
  // Layer 1 is skipped without renumbering the rest, and the pair repeats for the second frame.
  EXPECT_EQ(probe.layers, (std::vector<int>{0, 2, 0, 2}));

  // Without an inverse-kinematics layer nobody is called.
  probe.layers.clear();
  animator->setRuntimeAnimatorController(AnimatorController::fromJson(
      Json::parse(R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 1}]}]})"), "Plain"));
  run(1);
  EXPECT_TRUE(probe.layers.empty());
}

TEST_F(AnimatorTest, ACloneSharesTheControllerAndStartsAfresh) {
  animator->play("Gun_fire");
  run(1);
  // Copied while the source is in its fire state, so a copy that took over the playing state would
  // not be found in idle.
  GameObject& copy = instantiate(animator->gameObject());
  auto* cloned = copy.getComponent<Animator>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->runtimeAnimatorController(), animator->runtimeAnimatorController());
  EXPECT_TRUE(cloned->getCurrentAnimatorStateInfo(0).isName("Gun_Idle"));
  EXPECT_TRUE(state().isName("Gun_fire"));
}

TEST_F(AnimatorTest, BadNamesAreLoggedWithTheObjectAndChangeNothing) {
  struct Case {
    void (*call)(Animator&);
    const char* message;
  };
  // The lambdas capture nothing, so they convert to plain function pointers. Layer 1 exists and
  // layer 2 does not, which separates the unknown state from the unknown layer. A lookup by name
  // quotes the name in its message, one by hash gives the number.
  const Case cases[] = {
      {[](Animator& a) { a.play("Gun_fier"); },
       "Animator on \"Gun\": state \"Gun_fier\" does not exist on layer 0"},
      {[](Animator& a) { a.play(12345, 1); },
       "Animator on \"Gun\": state with id 12345 does not exist on layer 1"},
      {[](Animator& a) { a.crossFade("Gun_fire", 0.1f, 2); }, "Animator on \"Gun\": layer 2 does not exist"},
      {[](Animator& a) { a.setBool("isPul", true); },
       "Animator on \"Gun\": bool parameter \"isPul\" does not exist"},
      {[](Animator& a) { a.setTrigger("isPull"); },
       "Animator on \"Gun\": trigger parameter \"isPull\" is of another type"},
      {[](Animator& a) { (void)a.getCurrentAnimatorStateInfo(5); },
       "Animator on \"Gun\": layer 5 does not exist"},
  };
  for (const Case& c : cases) {
    // Cleared for each case so that the count of one belongs to this call alone.
    log().clear();
    c.call(*animator);
    ASSERT_EQ(log().lines().size(), 1u) << c.message;
    EXPECT_EQ(log().lines()[0].level, base::LogLevel::Error);
    EXPECT_EQ(log().lines()[0].text, c.message);
  }
  EXPECT_TRUE(state().isName("Gun_Idle"));
  EXPECT_FALSE(animator->getBool("isPull"));
}

TEST_F(AnimatorTest, WithoutAControllerItLogsAndReportsNothingPlaying) {
  auto& bare = GameObject::create("Arrow").addComponent<Animator>();
  bare.play("Arrow");
  EXPECT_TRUE(log().contains("Animator on \"Arrow\": no controller is assigned"));
  EXPECT_EQ(bare.getCurrentAnimatorStateInfo(0).shortNameHash, 0);
  // The component also has to get through a frame with no controller.
  run(1);
}

}  // namespace
}  // namespace plat
