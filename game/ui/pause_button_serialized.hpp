#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "game/ui/pause_button_comp.hpp"

namespace TheGame::Scripts {

/// Authors the pause button (beside its ButtonSerialized) and its menu.
class PauseButtonSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<PauseButtonComp> {
 public:
  PauseButtonSerialized() = default;
  PauseButtonSerialized(const PauseButtonSerialized&) = default;
};

}  // namespace TheGame::Scripts
