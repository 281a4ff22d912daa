#pragma once
// The systems of one level in registration order, grouped by level state. It
// fills their declared fields (HandleInjections), runs their phases when the
// level host forwards the engine's calls, and owns the level's EventManager.
//
// Frame phases run the active systems of the group of `State`; a state
// written to `newState` takes effect at the next Update (or PreAwake). A state
// with no group, or outside the group array, runs no system.

#include <initializer_list>
#include <memory>
#include <typeindex>
#include <vector>

#include "ecs/ecs_exception.hpp"
#include "ecs/event_manager.hpp"
#include "ecs/injection.hpp"
#include "ecs/system.hpp"
#include "ecs/world.hpp"

namespace Nuvak::Ecs {

class SystemManager {
 public:
  explicit SystemManager(World& world);
  SystemManager(const SystemManager&) = delete;
  SystemManager& operator=(const SystemManager&) = delete;

  /// Registers the system for the listed states (state 0 when none is listed).
  template <class S>
  S& AddSystem(std::unique_ptr<S> system, std::initializer_list<int> states = {}) {
    S& added = *system;
    Register(std::move(system), states);
    return added;
  }

  /// Registers an object (not owned; it must outlive the systems) under its type T.
  template <class T>
  void Inject(T& object) {
    AddInjection(Injection::Of(object));
  }

  /// The first registered system that is a T (of type T or derived from it),
  /// in registration order; null when there is none.
  template <class T>
  T* GetSystem() const {
    for (const std::unique_ptr<System>& system : systems)
      if (auto* found = dynamic_cast<T*>(system.get())) return found;
    return nullptr;
  }

  /// Binds every declared filter (equal masks share one query) and fills every injected field.
  void HandleInjections();

  void ChangeState(int s) { newState = s; }

  void PreAwake();
  void Awake();
  void Start();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void OnDestroy();

  std::vector<std::vector<System*>> stateSystemGroups;
  std::vector<std::unique_ptr<System>> systems;
  int newState = 0;
  int State = 0;
  std::vector<Injection> injections;
  World* world;
  EventManager eventManager;

 private:
  void Register(std::unique_ptr<System> system, std::initializer_list<int> states);
  void AddInjection(Injection injection);
  /// The group of State; empty when it has none.
  const std::vector<System*>& CurrentGroup() const;
  template <class Phase>
  void RunAll(Phase phase, bool onlyActive);
  template <class Phase>
  void RunGroup(Phase phase);

  bool handled_ = false;
  int runningPhases_ = 0;
};

}  // namespace Nuvak::Ecs
