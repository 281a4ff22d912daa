// The translation table, the text resource "Translations", as a patched or
// damaged file may hold it: every text of every language is looked up with its
// placeholders filled, and a language the table lacks falls back to "en", which
// is stored.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.hpp"
#include "platform/io/prefs.hpp"
#include "shell/localization/localization_manager.hpp"

using TheGame::Scripts::Localization::LocalizationManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::begin();
  fuzz::writeAsset("resources/Translations.tsv", fuzz::text(data, size));
  LocalizationManager::Load();
  const std::vector<std::string> parameters = {"7", "%s"};
  for (const auto& [code, texts] : *LocalizationManager::LookUpTable) {
    LocalizationManager::SetLanguageCode(code);
    // A code the preferences cannot hold (not UTF-8) is not stored.
    const bool stored = plat::Prefs::getString(LocalizationManager::LanguageCodeKey) == code;
    for (const auto& [id, text] : texts) {
      (void)LocalizationManager::GetText(id, parameters);
      if (stored && !LocalizationManager::HasText(id))
        fuzz::fail("an id of the language's column is not found in that language");
    }
  }
  constexpr const char* kMissing = "no such language";
  if (!LocalizationManager::LookUpTable->contains(kMissing)) {
    LocalizationManager::SetLanguageCode(kMissing);
    (void)LocalizationManager::GetText("LEVEL");
    if (LocalizationManager::LanguageCode() != LocalizationManager::English)
      fuzz::fail("a missing language does not fall back to \"en\"");
  }
  return 0;
}
