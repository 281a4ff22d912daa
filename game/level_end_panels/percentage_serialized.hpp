/*
 * Adds the two timers to the authored percentage bar; PercentageComp does not list them among its
 * serialized fields, so their durations are set here in code.
 */
#pragma once

#include <any>

#include "bridge/authoring/serialized_component.hpp"
#include "game/level_end_panels/percentage_comp.hpp"

namespace TheGame::Scripts {

class PercentageSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<PercentageComp> {
 public:
  PercentageSerialized() = default;
  PercentageSerialized(const PercentageSerialized&) = default;

  std::any GetComponentData(Nuvak::Ecs::World& world) override {
    // Both timers are set before the base call, which receives the component in its finished
    // state.
    component.fillTimer = NuvakLib::Utils::Timer(1.0f);
    component.skipButtonTimer = NuvakLib::Utils::Timer(3.0f);
    return SerializedComponent::GetComponentData(world);
  }
};

}  // namespace TheGame::Scripts
