// Actions after a countdown: when they fire, what they leave, and an action
// that sets up the next countdown.

#include "bridge/systems/call_later_system.hpp"

#include <gtest/gtest.h>

#include "ecs/d_time.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using Systems::CallLaterSystem;

class CallLaterSystemTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<CallLaterComp>();
    // The system is kept so that the tests can call PreUpdate() by hand, one call standing for one
    // frame.
    StartLevel([this](Level& l) { system = &l.Add<CallLaterSystem>(); });
    // A quarter of a second is exact in binary, so a timer of 0.5 reaches exactly 0 after two
    // passes and the expected pass numbers don't hang on rounding.
    DTime::deltaTime = 0.25f;
  }
  Entity WithCountdown(float timer, std::function<void(Entity)> action) {
    const Entity e = level->world.NewEntity();
    e.AddComponent(CallLaterComp{{}, timer, std::move(action)});
    return e;
  }

  CallLaterSystem* system = nullptr;
};

TEST_F(CallLaterSystemTest, FiresAtTheFirstPreUpdateThatFindsTheTimerAtOrBelowZero) {
  struct Case {
    float timer;
    int firesAt;
  };
  // At 0.25 s a frame: 0.5 -> 0.25 -> 0 -> fire; 0.3 -> 0.05 -> -0.2 -> fire.
  for (const Case c : {Case{0.5f, 3}, Case{0.3f, 3}, Case{0.25f, 2}, Case{0.0f, 1}, Case{-1.0f, 1}}) {
    SCOPED_TRACE(c.timer);
    int fired = 0;
    Entity seen = Entity::Null;
    const Entity e = WithCountdown(c.timer, [&](Entity target) {
      ++fired;
      seen = target;
    });
    // The timer is tested before it is reduced. With 0.25, pass 1 finds 0.25 and lowers it to 0,
    // and pass 2 finds 0 and fires. Timers that start at or below zero fire on pass 1.
    for (int pass = 1; pass <= c.firesAt; ++pass) {
      EXPECT_EQ(fired, 0) << "before pass " << pass;
      system->PreUpdate();
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(seen, e);
    EXPECT_FALSE(e.HasComponent<CallLaterComp>());
    // One more pass shows that the action does not fire twice.
    system->PreUpdate();
    EXPECT_EQ(fired, 1);
  }
}

TEST_F(CallLaterSystemTest, WithoutAnActionTheComponentIsOnlyRemoved) {
  // An empty std::function throws when it is called, so the system has to check for one before it
  // fires.
  const Entity e = WithCountdown(0.0f, nullptr);
  system->PreUpdate();
  EXPECT_TRUE(e.IsAlive());
  EXPECT_FALSE(e.HasComponent<CallLaterComp>());
}

TEST_F(CallLaterSystemTest, AnActionThatRearmsItselfKeepsTheNewCountdown) {
  int fired = 0;
  std::function<void(Entity)> again;
  // The lambda captures its own std::function by reference, so that variable has to outlive the
  // copies stored in the components.
  again = [&](Entity e) {
    // The new countdown is added while the old one is being fired, so clearing the old one
    // afterwards must not remove it. The third call adds nothing, which leaves the entity without
    // the component.
    if (++fired < 3) e.AddComponent(CallLaterComp{{}, 0.0f, again});
  };
  const Entity e = WithCountdown(0.0f, again);
  for (int pass = 1; pass <= 3; ++pass) {
    system->PreUpdate();
    // A re-armed timer of 0 is already due, yet it waits for the next pass: one call a pass, not
    // three in the first.
    EXPECT_EQ(fired, pass);
  }
  EXPECT_FALSE(e.HasComponent<CallLaterComp>());
}

}  // namespace
}  // namespace BridgeTest
