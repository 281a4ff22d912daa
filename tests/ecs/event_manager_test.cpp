/*
 * Checks the life of an event: sent events wait, a dispatch publishes them, and the next dispatch
 * replaces them with whatever was sent in between. Listening walks the published ones without
 * removing them, while consuming drops them early. Event types take numeric ids on first use from
 * a process-wide counter, with room for 64. The last case runs the same path through systems and a
 * state change.
 */
#include "ecs/event_manager.hpp"

#include <gtest/gtest.h>

#include "ecs/detail/event_id.hpp"
#include "tests/ecs/test_types.hpp"

namespace EcsTest {
namespace {

struct HitEvent : IEvent {
  int amount = 0;
};
struct LevelCompleteEvent : IEvent {};
template <int N>
struct NumberedEvent : IEvent {};

std::vector<int> Amounts(EventManager& events) {
  std::vector<int> seen;
  for (HitEvent e : events.ListenEvent<HitEvent>()) seen.push_back(e.amount);
  return seen;
}

class EventManagerWindows : public ProcessStateTest {
 protected:
  EventManager events;
};

TEST_F(EventManagerWindows, AnEventIsSeenOnlyBetweenTheNextDispatchAndTheOneAfter) {
  events.SendEvent(HitEvent{{}, 1});
  events.SendEvent(HitEvent{{}, 2});
  EXPECT_TRUE(Amounts(events).empty());
  events.DispatchEvents();
  EXPECT_EQ(Amounts(events), (std::vector<int>{1, 2}));
  EXPECT_EQ(Amounts(events), (std::vector<int>{1, 2}));  // listening removes nothing
  events.SendEvent(HitEvent{{}, 3});
  EXPECT_EQ(Amounts(events), (std::vector<int>{1, 2}));
  events.DispatchEvents();
  EXPECT_EQ(Amounts(events), (std::vector<int>{3}));
  events.DispatchEvents();
  EXPECT_TRUE(Amounts(events).empty());
}

TEST_F(EventManagerWindows, ConsumeDropsPublishedEventsButNotWaitingOnes) {
  events.SendEvent(HitEvent{{}, 1});
  events.DispatchEvents();
  events.SendEvent(HitEvent{{}, 2});
  events.ConsumeEvent<HitEvent>();
  EXPECT_TRUE(Amounts(events).empty());
  events.DispatchEvents();
  EXPECT_EQ(Amounts(events), (std::vector<int>{2}));
}

TEST_F(EventManagerWindows, IdsFollowFirstUseAndOutliveTheManager) {
  auto sequence = events.ListenEvent<LevelCompleteEvent>();  // the call itself reads nothing
  // Consuming is the first real use of an event type here, so HitEvent gets id 0;
  // LevelCompleteEvent gets 1 only once the loop below walks its sequence.
  events.ConsumeEvent<HitEvent>();
  EXPECT_EQ(EventId<HitEvent>::Id(), 0);
  for (LevelCompleteEvent e : sequence) (void)e;
  EXPECT_EQ(EventId<LevelCompleteEvent>::Id(), 1);
  EventManager nextLevel;
  EXPECT_TRUE(Amounts(nextLevel).empty());
  EXPECT_EQ(EventId<HitEvent>::Id(), 0);
}

TEST_F(EventManagerWindows, AWalkSpanningADispatchOrAConsumeFailsAtItsNextStep) {
  events.SendEvent(HitEvent{{}, 1});
  events.SendEvent(HitEvent{{}, 2});
  events.DispatchEvents();
  auto walk = events.ListenEvent<HitEvent>();
  auto it = walk.begin();
  EXPECT_EQ((*it).amount, 1);
  // The dispatch replaces the list the iterator walks; moving on must throw instead of continuing
  // in a different list.
  events.DispatchEvents();
  EXPECT_THROW(++it, EcsException);
  events.SendEvent(HitEvent{{}, 3});
  events.DispatchEvents();
  auto again = events.ListenEvent<HitEvent>().begin();
  events.ConsumeEvent<HitEvent>();
  EXPECT_THROW(*again, EcsException);
}

TEST_F(EventManagerWindows, SendingDuringAWalkOfTheSameTypeIsAllowed) {
  events.SendEvent(HitEvent{{}, 1});
  events.DispatchEvents();
  std::vector<int> seen;
  for (HitEvent e : events.ListenEvent<HitEvent>()) {
    seen.push_back(e.amount);
    // The new event joins the waiting ones, not the list being walked, so the loop ends after 1
    // and 11 shows up after the next dispatch.
    events.SendEvent(HitEvent{{}, e.amount + 10});
  }
  EXPECT_EQ(seen, std::vector<int>{1});
  events.DispatchEvents();
  EXPECT_EQ(Amounts(events), std::vector<int>{11});
}

// The comma fold sends from left to right, so type N takes id N when the counter starts at 0.
template <int... N>
void UseTypes(EventManager& events, std::integer_sequence<int, N...>) {
  (events.SendEvent(NumberedEvent<N>{}), ...);
}

TEST_F(EventManagerWindows, A65thEventTypeIsRefused) {
  UseTypes(events, std::make_integer_sequence<int, 64>{});
  EXPECT_EQ(EventId<NumberedEvent<63>>::Id(), 63);
  try {
    // Ids 0 to 63 are taken, so this type finds none left; the checks after it expect the counter
    // to stay at 64 and dispatching to go on working.
    events.SendEvent(HitEvent{});
    ADD_FAILURE() << "no exception";
  } catch (const EcsException& e) {
    EXPECT_NE(std::string(e.what()).find("EventId<HitEvent>: a 65th event type"), std::string::npos)
        << e.what();
  }
  events.DispatchEvents();
  EXPECT_EQ(EventIdCounter::Counter, 64);
}

/// Systems of a level meet through events; state changes route them to the new group.
using SystemEvents = ProcessStateTest;

TEST_F(SystemEvents, AnEventReachesTheGroupOfTheStateCurrentAtTheDispatch) {
  EnsureTestTypes();
  World world;
  SystemManager manager(world);
  struct Sender : System {
    bool send = false;
    void Update() override {
      if (send) {
        SendEvent(HitEvent{{}, 5});
        // Here manager is the member inherited from System, which hides the test's local variable
        // of that name.
        manager->newState = 1;
      }
    }
  };
  struct Listener : System {
    std::vector<int> seen;
    void PreUpdate() override { Look(); }
    void Update() override { Look(); }
    void Look() {
      for (HitEvent e : ListenEvent<HitEvent>()) seen.push_back(e.amount);
    }
  };
  auto& sender = manager.AddSystem(std::make_unique<Sender>(), {0});
  auto& oldGroup = manager.AddSystem(std::make_unique<Listener>(), {0});
  auto& newGroup = manager.AddSystem(std::make_unique<Listener>(), {1});
  sender.send = true;
  manager.Update();
  sender.send = false;
  EXPECT_TRUE(oldGroup.seen.empty());
  manager.Update();
  // Group 1 sees 5 twice, once in PreUpdate and once in Update, because one dispatch window covers
  // both phases.
  EXPECT_EQ(newGroup.seen, (std::vector<int>{5, 5}));
  manager.Update();
  EXPECT_EQ(newGroup.seen.size(), 2u);
  EXPECT_TRUE(oldGroup.seen.empty());
  // This listener was never added to a manager, and the call itself throws, without a walk being
  // started.
  Listener unregistered;
  EXPECT_THROW(unregistered.ListenEvent<HitEvent>(), EcsException);
}

}  // namespace
}  // namespace EcsTest
