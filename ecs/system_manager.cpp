/*
 * Registers systems, binds their declared fields and runs their phases, either over all systems or
 * over the group of the current State. Setup has an order: AddSystem and Inject first, then a
 * single HandleInjections, which visits the systems registered by then and hands their filters to
 * the world. PreAwake and Update copy newState into State, and the other phases work with the
 * state chosen there. A phase counter blocks registration while systems run, since that would
 * alter the lists being walked.
 */
#include "ecs/system_manager.hpp"

#include <string>
#include <unordered_map>

namespace Nuvak::Ecs {

namespace {

/// Binds filters to the world and fills injected fields, for one HandleInjections call.
class InjectionVisitor final : public FieldVisitor {
 public:
  InjectionVisitor(World& world, const std::vector<Injection>& injections)
      : world_(world), injections_(injections) {}

  // The first filter with a given mask supplies the query; a later one with an equal mask drops
  // its own and shares that one, so the world updates a single archetype list for both.
  void VisitFilter(const char*, FilterBase& filter) override {
    filter.world = &world_;
    const auto found = queries_.find(filter.query->componentMask);
    if (found != queries_.end()) {
      filter.query = found->second;
    } else {
      // From here on World::UpdateQueries offers newly created archetypes to this query.
      world_.queries.push_back(filter.query);
      queries_.emplace(filter.query->componentMask, filter.query);
    }
    world_.filters.push_back(&filter);
  }

  void VisitInjected(const char*, const InjectedField& field) override {
    // The first injection the field accepts wins; if none fits, the field is left as it was.
    for (const Injection& injection : injections_)
      if (field.TryAssign(injection)) return;
  }

 private:
  World& world_;
  const std::vector<Injection>& injections_;
  std::unordered_map<ComponentMask, std::shared_ptr<Query>, ComponentMaskHash> queries_;
};

// A counter rather than a flag, so a phase started inside another does not reopen registration
// when it ends; the destructor also restores it when a system throws.
struct PhaseScope {
  int& running;
  explicit PhaseScope(int& r) : running(r) { ++running; }
  ~PhaseScope() { --running; }
};

}  // namespace

SystemManager::SystemManager(World& world) : stateSystemGroups(32), world(&world) { systems.reserve(32); }

void SystemManager::Register(std::unique_ptr<System> system, std::initializer_list<int> states) {
  if (!system) throw EcsException("SystemManager.AddSystem: no system given");
  // Growing stateSystemGroups would invalidate the group reference that RunGroup holds. This and
  // the state check come before the first change, so a refused system leaves the manager as it
  // was.
  if (runningPhases_ > 0)
    throw EcsException("SystemManager.AddSystem: called while a phase runs the systems");
  for (int state : states)
    if (state < 0) throw EcsException("SystemManager.AddSystem: negative state " + std::to_string(state));
  System* added = system.get();
  systems.push_back(std::move(system));
  added->world = world;
  added->manager = this;
  if (states.size() == 0) {
    stateSystemGroups[0].push_back(added);
    return;
  }
  for (int state : states) {
    // Doubling the state leaves room above it: state 40 with 32 groups gives 80 groups.
    if (static_cast<std::size_t>(state) >= stateSystemGroups.size())
      stateSystemGroups.resize(static_cast<std::size_t>(state) * 2);
    stateSystemGroups[static_cast<std::size_t>(state)].push_back(added);
  }
}

void SystemManager::AddInjection(Injection injection) {
  for (const Injection& existing : injections)
    if (existing.type == injection.type)
      throw EcsException("SystemManager.Inject: a " + injection.typeName + " is already injected");
  injections.push_back(std::move(injection));
}

void SystemManager::HandleInjections() {
  if (handled_) throw EcsException("SystemManager.HandleInjections: called twice");
  handled_ = true;
  InjectionVisitor visitor(*world, injections);
  for (auto& system : systems) system->Fields(visitor);
}

const std::vector<System*>& SystemManager::CurrentGroup() const {
  static const std::vector<System*> none;
  if (State < 0 || static_cast<std::size_t>(State) >= stateSystemGroups.size()) return none;
  return stateSystemGroups[static_cast<std::size_t>(State)];
}

template <class Phase>
void SystemManager::RunAll(Phase phase, bool onlyActive) {
  PhaseScope scope(runningPhases_);
  // The active switch is read just before each call, so a system can turn off a later one within
  // the same phase.
  for (std::size_t i = 0; i < systems.size(); ++i) {
    System& system = *systems[i];
    if (!onlyActive || system.active) phase(system);
  }
}

template <class Phase>
void SystemManager::RunGroup(Phase phase) {
  PhaseScope scope(runningPhases_);
  const std::vector<System*>& group = CurrentGroup();
  for (std::size_t i = 0; i < group.size(); ++i)
    if (group[i]->active) phase(*group[i]);
}

void SystemManager::PreAwake() {
  State = newState;
  RunAll([](System& s) { s.PreAwake(); }, true);
}

void SystemManager::Awake() {
  RunAll([](System& s) { s.Awake(); }, true);
}

void SystemManager::Start() {
  RunAll([](System& s) { s.Start(); }, true);
}

void SystemManager::Update() {
  // The switch comes before the events and the three group passes, so a ChangeState made during
  // them waits for the next frame.
  State = newState;
  eventManager.DispatchEvents();
  RunGroup([](System& s) { s.PreUpdate(); });
  RunGroup([](System& s) { s.Update(); });
  RunGroup([](System& s) { s.coroutineManager.Update(); });
}

void SystemManager::FixedUpdate() {
  RunGroup([](System& s) { s.FixedUpdate(); });
}

void SystemManager::LateUpdate() {
  RunGroup([](System& s) { s.LateUpdate(); });
}

// Inactive systems are included, so a system that was switched off still gets its OnDestroy.
void SystemManager::OnDestroy() {
  RunAll([](System& s) { s.OnDestroy(); }, false);
}

}  // namespace Nuvak::Ecs
