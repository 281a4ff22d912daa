/*
 * Checks how the system manager drives systems through their phases. Systems are registered for
 * one or more states, and a frame update first adopts newState, then runs PreUpdate, Update and
 * the coroutines of the group for that state. Several cases register systems that write to a
 * shared journal and compare it with the expected sequence. The others cover field injection,
 * lookup by type, refused registrations and the process-wide time values.
 */
#include "ecs/system_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/d_time.hpp"
#include "tests/ecs/test_types.hpp"

namespace EcsTest {
namespace {

/// Records every phase it gets into a shared journal as "<name>.<phase>".
class JournalSystem : public System {
 public:
  JournalSystem(std::string name, std::vector<std::string>& journal)
      : name_(std::move(name)), journal_(journal) {}
  void PreAwake() override { Note("PreAwake"); }
  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void PreUpdate() override {
    // Noted before the hook runs, so the journal shows the phase even if the hook switches systems
    // off or throws.
    Note("PreUpdate");
    if (onPreUpdate) onPreUpdate();
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& phase) { journal_.push_back(name_ + "." + phase); }

  // Both hooks may stay empty; they are checked before the call, since an empty std::function
  // throws when called.
  std::function<void()> onPreUpdate;
  std::function<void()> onUpdate;

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

struct Settings {
  int value = 3;
};
struct IService {
  virtual ~IService() = default;
};
struct ServiceA : IService {};
struct ServiceB : IService {};

class InjectedSystem : public System {
 public:
  // Presents the fields to the visitor, which binds the filters and sets the pointers; a pointer
  // whose type was not injected stays null.
  void Fields(FieldVisitor& v) override {
    v("positions", positions);
    v("marked", marked);
    v("settings", settings);
    v("service", service);
    v("missing", missing);
  }
  Filter<PositionComp> positions;
  Filter<PositionComp> marked = Filter<PositionComp>().Tag<MarkerTag>();
  Settings* settings = nullptr;
  IService* service = nullptr;
  VelocityComp* missing = nullptr;
};

using SystemManagerPhases = WorldTest;

TEST_F(SystemManagerPhases, SystemsRunOnlyInTheGroupsOfTheirStates) {
  std::vector<std::string> journal;
  // Without a state list the system belongs to state 0 alone.
  manager->AddSystem(std::make_unique<JournalSystem>("none", journal));
  manager->AddSystem(std::make_unique<JournalSystem>("one-five", journal), {1, 5});
  manager->AddSystem(std::make_unique<JournalSystem>("forty", journal), {40});
  EXPECT_EQ(manager->stateSystemGroups.size(), 80u);
  // 79 is the last group and 80 the first index past it. A state without a group, 80 or -3, runs
  // nothing and doesn't fail.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {0, {"none.Update"}},
      {1, {"one-five.Update"}},
      {5, {"one-five.Update"}},
      {40, {"forty.Update"}},
      {2, {}},
      {79, {}},
      {80, {}},
      {-3, {}},
  };
  for (const auto& [state, expected] : cases) {
    journal.clear();
    manager->newState = state;
    manager->Update();
    std::vector<std::string> updates;
    // Matching with the leading dot leaves out the PreUpdate lines.
    for (const auto& line : journal)
      if (line.ends_with(".Update")) updates.push_back(line);
    EXPECT_EQ(updates, expected) << "state " << state;
  }
}

TEST_F(SystemManagerPhases, PhasesRunInRegistrationOrderAndFrameUpdateInItsSteps) {
  std::vector<std::string> journal;
  auto& a = manager->AddSystem(std::make_unique<JournalSystem>("a", journal), {1});
  manager->AddSystem(std::make_unique<JournalSystem>("b", journal), {1});
  // The journal is passed as a parameter, not captured: a coroutine's frame keeps its parameters,
  // but captures live in the lambda object, which is gone after this statement.
  a.StartCoroutine([](std::vector<std::string>& j) -> base::Enumerator {
    j.push_back("a.routine");
    co_yield nullptr;
  }(journal));
  manager->newState = 1;
  manager->PreAwake();
  manager->Awake();
  manager->Start();
  manager->Update();
  manager->FixedUpdate();
  manager->LateUpdate();
  manager->OnDestroy();
  // The coroutine steps after Update of both systems, not right after its owner's.
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "a.PreAwake", "b.PreAwake", "a.Awake", "b.Awake", "a.Start", "b.Start",
                         "a.PreUpdate", "b.PreUpdate", "a.Update", "b.Update", "a.routine", "a.FixedUpdate",
                         "b.FixedUpdate", "a.LateUpdate", "b.LateUpdate", "a.OnDestroy", "b.OnDestroy"}));
}

TEST_F(SystemManagerPhases, ANewStateTakesEffectAtTheNextFrameUpdate) {
  std::vector<std::string> journal;
  auto& old = manager->AddSystem(std::make_unique<JournalSystem>("old", journal), {0});
  manager->AddSystem(std::make_unique<JournalSystem>("new", journal), {1});
  old.onUpdate = [&] { manager->newState = 1; };
  // This update sets newState to 1, but the late and fixed updates that follow still go to the old
  // system.
  manager->Update();
  manager->LateUpdate();
  manager->FixedUpdate();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"old.PreUpdate", "old.Update", "old.LateUpdate", "old.FixedUpdate"}));
  journal.clear();
  manager->Update();
  EXPECT_EQ(journal, (std::vector<std::string>{"new.PreUpdate", "new.Update"}));
  EXPECT_EQ(manager->State, 1);
}

TEST_F(SystemManagerPhases, InactiveSystemsGetOnlyOnDestroyAndASwitchTakesEffectWithinThePass) {
  std::vector<std::string> journal;
  auto& first = manager->AddSystem(std::make_unique<JournalSystem>("first", journal));
  auto& second = manager->AddSystem(std::make_unique<JournalSystem>("second", journal));
  int steps = 0;
  second.StartCoroutine([](int& n) -> base::Enumerator {
    for (;;) {
      ++n;
      co_yield nullptr;
    }
  }(steps));
  second.active = false;
  manager->PreAwake();
  manager->Awake();
  manager->Start();
  manager->Update();
  EXPECT_EQ(steps, 0);
  // second has received none of the earlier phases, yet OnDestroy still reaches it.
  manager->OnDestroy();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"first.PreAwake", "first.Awake", "first.Start", "first.PreUpdate",
                                      "first.Update", "first.OnDestroy", "second.OnDestroy"}));
  second.active = true;
  manager->Update();
  EXPECT_EQ(steps, 1);
  journal.clear();
  // first runs before second, so switching second off here already costs it PreUpdate, Update and
  // the coroutine step of the same frame.
  first.onPreUpdate = [&] { second.active = false; };
  manager->Update();
  EXPECT_EQ(journal, (std::vector<std::string>{"first.PreUpdate", "first.Update"}));
  EXPECT_EQ(steps, 1);
}

TEST_F(SystemManagerPhases, PreAwakeAndAwakeRunForSystemsOutsideTheFirstState) {
  std::vector<std::string> journal;
  // State 4 is never entered here; both start-up phases reach the system regardless.
  manager->AddSystem(std::make_unique<JournalSystem>("later", journal), {4});
  manager->PreAwake();
  manager->Awake();
  EXPECT_EQ(journal, (std::vector<std::string>{"later.PreAwake", "later.Awake"}));
}

TEST_F(SystemManagerPhases, HandleInjectionsBindsFiltersAndFillsFieldsByType) {
  Settings settings;
  ServiceA a;
  ServiceB b;
  // The manager hands out the address of the object itself, so an injected object has to outlive
  // the systems that use it.
  manager->Inject(settings);
  manager->Inject(a);
  manager->Inject(b);
  // A second object of the same type is refused, while two services sharing a base are accepted.
  EXPECT_THROW(manager->Inject(settings), EcsException);
  auto& first = manager->AddSystem(std::make_unique<InjectedSystem>());
  auto& second = manager->AddSystem(std::make_unique<InjectedSystem>());
  manager->HandleInjections();
  EXPECT_EQ(first.settings, &settings);
  // Both services fit an IService pointer; the one injected first wins.
  EXPECT_EQ(first.service, &a);
  EXPECT_EQ(first.missing, nullptr);
  EXPECT_EQ(first.positions.world, world.get());
  EXPECT_EQ(first.positions.query, second.positions.query);
  EXPECT_EQ(first.marked.query, second.marked.query);
  EXPECT_NE(first.positions.query, first.marked.query);
  // Two systems with two filters each make four filters, but only two different masks.
  EXPECT_EQ(world->queries.size(), 2u);
  EXPECT_EQ(world->filters.size(), 4u);
  Entity e = world->NewEntity();
  e.AddComponent(PositionComp{});
  EXPECT_EQ(second.positions.NumberOfEntities(), 1);
  EXPECT_EQ(second.marked.NumberOfEntities(), 0);
  EXPECT_THROW(manager->HandleInjections(), EcsException);
}

TEST_F(SystemManagerPhases, RegistrationDuringAPhaseIsRefused) {
  std::vector<std::string> journal;
  auto& s = manager->AddSystem(std::make_unique<JournalSystem>("s", journal));
  s.onUpdate = [&] { manager->AddSystem(std::make_unique<JournalSystem>("late", journal)); };
  // The exception from AddSystem leaves through Update, and the rejected system isn't in the list.
  EXPECT_THROW(manager->Update(), EcsException);
  EXPECT_EQ(manager->systems.size(), 1u);
  EXPECT_THROW(manager->AddSystem(std::make_unique<JournalSystem>("bad", journal), {-1}), EcsException);
}

TEST_F(SystemManagerPhases, GetSystemFindsTheFirstRegisteredSystemOfAType) {
  std::vector<std::string> journal;
  struct Other : System {};
  struct Special : JournalSystem {
    using JournalSystem::JournalSystem;
  };
  EXPECT_EQ(manager->GetSystem<JournalSystem>(), nullptr);
  manager->AddSystem(std::make_unique<Other>());
  auto& first = manager->AddSystem(std::make_unique<JournalSystem>("first", journal), {1, 2});
  manager->AddSystem(std::make_unique<JournalSystem>("second", journal));
  auto& special = manager->AddSystem(std::make_unique<Special>("special", journal));
  // The search goes by registration order, not by state: first belongs to states 1 and 2 only.
  EXPECT_EQ(manager->GetSystem<JournalSystem>(), &first);
  EXPECT_EQ(manager->GetSystem<Special>(), &special);
  EXPECT_EQ(manager->GetSystem<InjectedSystem>(), nullptr);
  first.active = false;
  EXPECT_EQ(manager->GetSystem<JournalSystem>(), &first) << "inactive systems are found too";
}

TEST_F(SystemManagerPhases, DTimeIsProcessWideAndOnlyTheHostWritesIt) {
  // Starts at a value the reader would not write here, so the 0 below proves that Awake ran.
  float seen = -1.0f;
  struct Reader : System {
    float* out;
    void Awake() override { *out = DTime::deltaTime + DTime::fixedDeltaTime; }
  };
  auto reader = std::make_unique<Reader>();
  reader->out = &seen;
  manager->AddSystem(std::move(reader));
  manager->Awake();
  EXPECT_EQ(seen, 0.0f);
  DTime::deltaTime = 0.25f;
  DTime::fixedDeltaTime = 0.02f;
  // A second world and manager read the same values: 0.25 + 0.02 = 0.27.
  World other;
  SystemManager next(other);
  auto again = std::make_unique<Reader>();
  again->out = &seen;
  next.AddSystem(std::move(again));
  next.Awake();
  EXPECT_FLOAT_EQ(seen, 0.27f);
}

}  // namespace
}  // namespace EcsTest
