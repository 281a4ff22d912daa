#include "bridge/systems/call_later_system.hpp"

#include "ecs/d_time.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Systems {

void CallLaterSystem::PreUpdate() {
  callLaterFilter.ForEach([](Nuvak::Ecs::Entity entity, CallLaterComp& callLater) {
    if (!(callLater.timer <= 0.0f)) {
      callLater.timer -= Nuvak::Ecs::DTime::deltaTime;
      return;
    }
    // The removal is queued before the action runs: a CallLaterComp the action
    // adds is queued after it and wins.
    const auto action = std::move(callLater.action);
    entity.RemoveComponent<CallLaterComp>();
    if (action) action(entity);
  });
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Systems
