#pragma once

#include "bridge/authoring/serialized_tag.hpp"
#include "game/ui/restart_button_tag.hpp"

namespace TheGame::Scripts {

/// Marks the level-failed popup's restart button.
class RestartButtonSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedTag<RestartButtonTag> {
 public:
  RestartButtonSerialized() = default;
  RestartButtonSerialized(const RestartButtonSerialized&) = default;
};

}  // namespace TheGame::Scripts
