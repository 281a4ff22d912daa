#pragma once

#include "bridge/authoring/serialized_tag.hpp"
#include "game/ui/continue_button_tag.hpp"

namespace TheGame::Scripts {

/// Marks a continue button (start screen, level-complete popup).
class ContinueButtonSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedTag<ContinueButtonTag> {
 public:
  ContinueButtonSerialized() = default;
  ContinueButtonSerialized(const ContinueButtonSerialized&) = default;
};

}  // namespace TheGame::Scripts
