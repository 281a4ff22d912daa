// The animator wrapper: its authoring (with and without the inverse-kinematics
// relay), the relay itself, and the layer and time of Play.

#include "bridge/components/animator_comp.hpp"

#include <gtest/gtest.h>

#include "bridge/authoring/animator_serialized.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using plat::testkit::SceneBuilder;

// The layer order matters to the tests: Base Layer is index 0 and Upper is index 1. Only Upper has
// its inverse-kinematics pass switched on, so a relay on this controller reports layer 1 and never
// layer 0.
std::shared_ptr<plat::AnimatorController> TwoLayers() {
  auto controller = std::make_shared<plat::AnimatorController>();
  plat::AnimatorController::Layer& base = controller->addLayer("Base Layer");
  base.addState("Idle", 1.0f, true);
  base.addState("Run", 2.0f, true);
  plat::AnimatorController::Layer& upper = controller->addLayer("Upper");
  upper.addState("Aim", 1.0f, true);
  upper.addState("Shoot", 1.0f, false);
  upper.ikPass = true;
  return controller;
}

class AnimatorCompTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<AnimatorComp>();
    StartLevel();
  }
  /// A shooter whose animator sits on a child, as a view's does.
  Entity Shooter(bool withAnimator, bool listenIk) {
    plat::GameObject& root = SceneBuilder("Shooter").add<GameObjectEntity>().child("Body").up().build();
    plat::GameObject& body = root.transform().getChild(0).gameObject();
    AnimatorSerialized& authored = root.addComponent<AnimatorSerialized>();
    if (withAnimator) {
      plat::Animator& animator = body.addComponent<plat::Animator>();
      animator.setRuntimeAnimatorController(TwoLayers());
      authored.animator = animator;
    }
    authored.listenIk = listenIk;
    const Entity e = level->world.NewEntity();
    root.getComponent<GameObjectEntity>()->SetupEntity(level->world, e);
    return e;
  }
};

TEST_F(AnimatorCompTest, AuthoringAddsTheRelayOnlyWhenAskedFor) {
  const Entity plain = Shooter(true, false);
  EXPECT_TRUE(plain.GetComponent<AnimatorComp>().animator);
  EXPECT_FALSE(plain.GetComponent<AnimatorComp>().ikListener);

  const Entity listening = Shooter(true, true);
  const AnimatorComp& comp = listening.GetComponent<AnimatorComp>();
  // Stops the test here if the relay is missing, since the next line dereferences it.
  ASSERT_TRUE(comp.ikListener);
  // Compares addresses: the relay must be on the very object that holds the animator, Body, and
  // not on the root that holds the authoring component.
  EXPECT_EQ(&comp.ikListener->gameObject(), &comp.animator->gameObject());
}

// Asks for the relay as well, to show that with no animator none is made. The entity still gets an
// AnimatorComp, with both references empty, so code reading it has to check them.
TEST_F(AnimatorCompTest, AuthoringWithoutAnAnimatorIsLoggedAndGivesAnEmptyValue) {
  const Entity e = Shooter(false, true);
  EXPECT_TRUE(log().contains("Please attach an animator to , Shooter's view"));
  EXPECT_FALSE(e.GetComponent<AnimatorComp>().animator);
  EXPECT_FALSE(e.GetComponent<AnimatorComp>().ikListener);
}

// The empty function between the two listeners must be skipped without stopping the ones after it.
// Two frames give one pass each, with the listeners called in list order: a1, b1, then a1, b1
// again.
TEST_F(AnimatorCompTest, RelayCallsItsListenersOnEveryPassOfAnIkLayer) {
  const Entity e = Shooter(true, true);
  AnimatorComp& comp = e.GetComponent<AnimatorComp>();
  std::vector<std::string> calls;
  comp.ikListener->listeners.push_back([&](int layer) { calls.push_back("a" + std::to_string(layer)); });
  comp.ikListener->listeners.push_back(nullptr);
  comp.ikListener->listeners.push_back([&](int layer) { calls.push_back("b" + std::to_string(layer)); });
  frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1", "b1"}));
}

TEST_F(AnimatorCompTest, PlayTakesTheLayerAndTheNormalisedTime) {
  AnimatorComp& comp = Shooter(true, false).GetComponent<AnimatorComp>();
  // The arguments are state hash, normalised time, then layer, so 0.5 is the time and 1 the layer.
  // No frame runs before the check, so the time is still exactly 0.5.
  comp.Play(plat::Animator::stringToHash("Shoot"), 0.5f, 1);
  EXPECT_TRUE(comp.animator->getCurrentAnimatorStateInfo(1).isName("Shoot"));
  EXPECT_FLOAT_EQ(comp.NormalizedTime(1), 0.5f);
  // With the layer left out, Run starts on layer 0, where that state lives, and Shoot on layer 1
  // is left playing.
  comp.Play(plat::Animator::stringToHash("Run"));
  EXPECT_TRUE(comp.animator->getCurrentAnimatorStateInfo(0).isName("Run"));
  EXPECT_TRUE(comp.animator->getCurrentAnimatorStateInfo(1).isName("Shoot"));
}

}  // namespace
}  // namespace BridgeTest
