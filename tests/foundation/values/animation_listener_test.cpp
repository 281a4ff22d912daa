/*
 * Jumps an animator to chosen states and times and checks, after each jump, how many passes of the
 * trigger point at 0.5 the listener reports and which loop count it then holds. The fixture builds
 * a one-layer controller with two looping states. One listener lives through the whole table, so a
 * row's result depends on the rows before it.
 */
#include "foundation/values/animation_listener.hpp"

#include <gtest/gtest.h>

#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/testkit/engine_test.hpp"

namespace {

using NuvakLib::ValueListener::AnimationListener;

class AnimationListenerTest : public plat::testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto controller = plat::AnimatorController::fromJson(plat::Json::parse(R"({"layers": [{"name": "Base",
        "states": [{"name": "Walk", "length": 1, "loop": true}, {"name": "Other", "length": 1, "loop": true}]}]})"),
                                                         "Test");
    animator = &plat::GameObject::create("Walker").addComponent<plat::Animator>();
    animator->setRuntimeAnimatorController(controller);
  }
  plat::Animator* animator = nullptr;
};

TEST_F(AnimationListenerTest, CountsPassesThroughTheTriggerPoint) {
  AnimationListener listener(plat::Animator::stringToHash("Walk"), 0.5f, 0);
  struct Step {
    const char* state;
    float time;
    int passes;
    int eventLoop;
  };
  // At 3.7 the points 0.5, 1.5, 2.5 and 3.5 lie behind, so eventLoop is 4; one was already
  // reported, which leaves 3. Playing Other sets the count back to 0.
  const Step steps[] = {
      {"Walk", 0.2f, 0, 0}, {"Walk", 0.6f, 1, 1},  {"Walk", 0.9f, 0, 1},
      {"Walk", 1.3f, 0, 1}, {"Walk", 3.7f, 3, 4},  // passes 1, 2 and 3 reported together
      {"Walk", 3.8f, 0, 4}, {"Other", 0.7f, 0, 0}, {"Walk", 0.6f, 1, 1},
  };
  for (const Step& s : steps) {
    animator->play(s.state, 0, s.time);
    EXPECT_EQ(listener.Listen(*animator), s.passes) << s.state << " " << s.time;
    EXPECT_EQ(listener.eventLoop, s.eventLoop) << s.state << " " << s.time;
  }
}

}  // namespace
