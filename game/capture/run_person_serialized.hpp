#pragma once

#include <any>

#include "bridge/authoring/serialized_component.hpp"
#include "game/capture/run_person_comp.hpp"

namespace TheGame::Scripts::cpiScripts {

/// Authors a person that runs from the building: the building, its animator
/// and its speed. The controller is the scene's; the run goes horizontally
/// from the building's position through the person's (none when the two are
/// within 0.00001 of each other, or no building is set, which is logged).
class RunPersonSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<RunPersonComp> {
 public:
  RunPersonSerialized() = default;
  RunPersonSerialized(const RunPersonSerialized&) = default;

  std::any GetComponentData(Nuvak::Ecs::World& world) override;
};

}  // namespace TheGame::Scripts::cpiScripts
