#pragma once
// Shows a localized text on a UI text, set once when the binder starts.

#include "platform/ui/text.hpp"
#include "shell/localization/detail/localization_binder.hpp"

namespace TheGame::Scripts::Localization {

class TextLocalizationMono final : public detail::LocalizationBinder<plat::Text> {
 public:
  TextLocalizationMono() = default;
  TextLocalizationMono(const TextLocalizationMono&) = default;
};

}  // namespace TheGame::Scripts::Localization
