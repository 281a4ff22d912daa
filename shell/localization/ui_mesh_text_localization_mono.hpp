#pragma once
// Shows a localized text on a UI text mesh, set once when the binder starts.

#include "platform/ui/ui_text_mesh.hpp"
#include "shell/localization/detail/localization_binder.hpp"

namespace TheGame::Scripts::Localization {

class UIMeshTextLocalizationMono final : public detail::LocalizationBinder<plat::UiTextMesh> {
 public:
  UIMeshTextLocalizationMono() = default;
  UIMeshTextLocalizationMono(const UIMeshTextLocalizationMono&) = default;
};

}  // namespace TheGame::Scripts::Localization
