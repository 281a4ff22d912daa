#pragma once

#include <any>

#include "bridge/authoring/serialized_component.hpp"
#include "game/controller/controller_comp.hpp"

namespace TheGame::Scripts {

/// The authoring class of the level's controller. Other systems find the
/// controller entity through the scene's ControllerSerialized object.
class ControllerSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<Controller::Components::ControllerComp> {
 public:
  ControllerSerialized() = default;
  ControllerSerialized(const ControllerSerialized&) = default;

  /// Taps are permitted, and the coin sound timer runs coinSoundDelay seconds.
  std::any GetComponentData(Nuvak::Ecs::World& world) override {
    component.tutorialClickPermit = true;
    component.coinSoundTimer = NuvakLib::Utils::Timer(component.coinSoundDelay);
    return SerializedComponent::GetComponentData(world);
  }
};

}  // namespace TheGame::Scripts
