#pragma once

#include <any>

#include "bridge/authoring/serialized_component.hpp"
#include "game/tutorial/first_level_tut_comp.hpp"

namespace TheGame::Scripts {

/// Authors the first level's tutorial (beside an InputListenerSerialized): the
/// controller is the scene's, and the hand and the overlay start hidden (the
/// start screen shows them on the very first level start).
class FirstLevelTutorialSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<FirstLevelTutComp> {
 public:
  FirstLevelTutorialSerialized() = default;
  FirstLevelTutorialSerialized(const FirstLevelTutorialSerialized&) = default;

  std::any GetComponentData(Nuvak::Ecs::World& world) override;
};

}  // namespace TheGame::Scripts
