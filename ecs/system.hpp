#pragma once
// The base of every system: its world and manager (set at registration), its
// own routine runner, the active switch, and eight phases that do nothing here.
// A system declares its filters and injected pointers in Fields().

#include <memory>

#include "base/enumerator.hpp"
#include "ecs/coroutines/coroutine_manager.hpp"
#include "ecs/event_manager.hpp"
#include "ecs/field_visitor.hpp"

namespace Nuvak::Ecs {

class SystemManager;
class World;

class System {
 public:
  System() = default;
  virtual ~System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  virtual void PreAwake() {}
  virtual void Awake() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void PreUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

  /// Declares the filter and injected fields that HandleInjections fills.
  virtual void Fields(FieldVisitor&) {}

  std::shared_ptr<::NuvakLib::Coroutines::Routine> StartCoroutine(base::Enumerator routine) {
    return coroutineManager.StartCoroutine(std::move(routine));
  }
  void StopCoroutine(const std::shared_ptr<::NuvakLib::Coroutines::Routine>& routine) {
    coroutineManager.StopCoroutine(routine);
  }
  void StopAllCoroutines() { coroutineManager.StopAll(); }

  template <EventType T>
  void SendEvent(T e) {
    Events("SendEvent").SendEvent<T>(std::move(e));
  }
  template <EventType T>
  EventManager::EventSequence<T> ListenEvent() {
    return Events("ListenEvent").ListenEvent<T>();
  }

  World* world = nullptr;
  SystemManager* manager = nullptr;
  ::NuvakLib::Coroutines::CoroutineManager coroutineManager;
  bool active = true;

 private:
  EventManager& Events(const char* operation);
};

}  // namespace Nuvak::Ecs
