#pragma once
// The one behaviour of the three text binders: when the engine starts the
// binder, its target's text becomes the localized text of `textId` with the
// binder's parameters, once. A binder without a live target logs an error.

#include <string>
#include <vector>

#include "base/enumerator.hpp"
#include "base/log.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "shell/localization/localization_manager.hpp"

namespace TheGame::Scripts::Localization::detail {

template <class Target>
class LocalizationBinder : public plat::Script {
 public:
  plat::Ref<Target> text;
  std::string textId = "TEST";
  std::vector<std::string> parameters;

  template <class V>
  void fields(V& v) {
    v("text", text);
    v("textId", textId);
    v("parameters", parameters);
  }

 protected:
  LocalizationBinder() = default;
  LocalizationBinder(const LocalizationBinder&) = default;

  base::Enumerator start() override {
    if (text)
      text->setText(LocalizationManager::GetText(textId, parameters));
    else
      base::Log::error("[LocalizationManager] " + toString() + " has no text to show \"" + textId + "\"");
    return {};
  }
};

}  // namespace TheGame::Scripts::Localization::detail
