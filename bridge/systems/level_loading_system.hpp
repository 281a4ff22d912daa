#pragma once

#include "ecs/system.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Systems {

/// Turns the loaded scene into entities in its Awake: every GameObjectEntity on an
/// active object (in the platform's creation order) first gets a new entity, then
/// each is set up, so an authoring component that reads another object's entity
/// finds it whichever object comes first. Registered first of all systems.
class LevelLoadingSystem : public Nuvak::Ecs::System {
 public:
  void Awake() override;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Systems
