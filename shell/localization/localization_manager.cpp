/*
 * Turns tab-separated text into one text map per language and answers lookups from those maps.
 * Load splits the text into rows and cells and fills the shared LookUpTable; GetText and HasText
 * call it first when no table exists. Both then choose the map by LanguageCode, which prefers the
 * stored preference over the system language. GetText may also change that preference, when the
 * current code has no map.
 */
#include "shell/localization/localization_manager.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/log.hpp"
#include "platform/io/prefs.hpp"
#include "platform/scene/resources.hpp"
#include "platform/text/fill_placeholders.hpp"
#include "shell/constants/resources_path.hpp"

namespace TheGame::Scripts::Localization {

namespace {

constexpr std::string_view kTag = "[LocalizationManager] ";

// The parts are views into `text`, which must outlive them. Adjacent separators give an empty
// part, so "a\t\tb" gives "a", "" and "b" and later columns keep their index. Empty input still
// gives one part, which is why callers may use front() unchecked.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The set includes '\r', so rows ending in "\r\n" don't leave a stray character on their last cell
// or language code.
std::string_view trim(std::string_view text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Trimming comes before the replacement, so a line break made from a '-' at either end survives: "
// -Hi " becomes "\nHi".
std::string cellText(std::string_view cell) {
  std::string text(trim(cell));
  std::replace(text.begin(), text.end(), '-', '\n');
  return text;
}

// `row` counts from 0 with the header as row 0, while the message counts from 1: the first row of
// texts, r = 1, is reported as row 2.
void warn(std::size_t row, const std::string& problem) {
  base::Log::warning(std::string(kTag) + "Translations row " + std::to_string(row + 1) + ": " + problem);
}

}  // namespace

void LocalizationManager::Load() {
  base::Log::info("Localization Manager is Loading");
  // The table exists from here on, even if the resource turns out to be missing. Lookups
  // dereference it right after Load, and an empty table keeps them from reading the resource again
  // each time.
  LookUpTable.emplace();
  const std::optional<std::string> text = TranslationText();
  if (!text) {
    base::Log::error(std::string(kTag) + "The text resource \"" + std::string(ResourcesPath::Translations) +
                     "\" is missing: every text shows its default");
    return;
  }
  const std::vector<std::string_view> rows = split(*text, '\n');
  const std::vector<std::string_view> header = split(rows.front(), '\t');
  // The map of each language column, or null for a repeated language.
  std::vector<TextMap*> columns;
  // Header cell k belongs to columns[k - 1], because cell 0 heads the ids. The stored pointers
  // stay valid while more languages are added, since std::map does not move its elements.
  for (std::size_t k = 1; k < header.size(); ++k) {
    const std::string code(trim(header[k]));
    auto [language, added] = LookUpTable->try_emplace(code);
    if (!added) warn(0, "the language \"" + code + "\" is named again; its first column is used");
    // The null entry keeps later columns aligned with their header cells.
    columns.push_back(added ? &language->second : nullptr);
  }
  if (!LookUpTable->contains(English))
    base::Log::error(std::string(kTag) + "Translations has no \"" + std::string(English) +
                     "\" column: a missing language has nothing to fall back to");

  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string_view> cells = split(rows[r], '\t');
    const std::string id(trim(cells.front()));
    if (cells.size() > header.size())
      warn(r, "\"" + id + "\" has more cells than the header; the surplus is ignored");
    bool repeated = false;
    // A row shorter than the header simply lacks the id in the remaining languages. A blank line
    // has one cell, so the loop does not run for it.
    for (std::size_t k = 1; k < std::min(cells.size(), header.size()); ++k) {
      TextMap* column = columns[k - 1];
      // try_emplace leaves an existing text untouched. The flag gathers the result over the
      // columns, so a repeated row is warned about once and not once per language.
      if (column != nullptr && !column->try_emplace(id, cellText(cells[k])).second) repeated = true;
    }
    if (repeated) warn(r, "the id \"" + id + "\" is repeated; its first row is used");
  }
}

std::string LocalizationManager::GetText(std::string_view textId, std::span<const std::string> parameters,
                                         std::optional<std::string_view> defaultValue) {
  if (!LookUpTable) Load();
  std::string code = LanguageCode();
  // The test against English matters when the table has no "en" column: without it, every lookup
  // would warn and save the preferences again.
  if (!LookUpTable->contains(code) && code != English) {
    base::Log::warning("Missing Language Code: " +
                       std::string(plat::Application::isEditor() ? "True" : "False") + " " + code);
    SetLanguageCode(English);
    plat::Prefs::save();
    code = English;
  }
  // An id missing from this language goes straight to the default, without a look at English. An
  // empty cell does count as a text, so it does not bring up the default.
  if (const auto language = LookUpTable->find(code); language != LookUpTable->end()) {
    if (const auto text = language->second.find(textId); text != language->second.end())
      return plat::fillPlaceholders(text->second, parameters);
  }
  return defaultValue ? std::string(*defaultValue) : "[W]" + std::string(textId);
}

bool LocalizationManager::HasText(std::string_view textId) {
  if (!LookUpTable) Load();
  // Unlike GetText, this does not switch an unknown language to English; it answers false for it.
  const auto language = LookUpTable->find(LanguageCode());
  return language != LookUpTable->end() && language->second.contains(textId);
}

std::string LocalizationManager::LanguageCode() {
  // A stored code is returned unchecked, so it may name a language the table lacks; GetText deals
  // with that case.
  if (plat::Prefs::hasKey(LanguageCodeKey)) return plat::Prefs::getString(LanguageCodeKey);
  return std::string(GetLanguageCode(plat::Application::systemLanguage()));
}

void LocalizationManager::SetLanguageCode(std::string_view code) {
  plat::Prefs::setString(LanguageCodeKey, code);
}

std::string_view LocalizationManager::GetLanguageCode(plat::SystemLanguage systemLanguage) {
  using plat::SystemLanguage;
  switch (systemLanguage) {
    // Chinese without a stated script shares the simplified texts.
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return ChineseSimplified;
    case SystemLanguage::ChineseTraditional:
      return ChineseTraditional;
    case SystemLanguage::French:
      return French;
    case SystemLanguage::German:
      return German;
    case SystemLanguage::Japanese:
      return Japanese;
    case SystemLanguage::Russian:
      return Russian;
    case SystemLanguage::Spanish:
      return Spanish;
    case SystemLanguage::Turkish:
      return Turkish;
    default:
      return English;
  }
}

std::optional<std::string> LocalizationManager::TranslationText() {
  return plat::Resources::loadText(ResourcesPath::Translations);
}

}  // namespace TheGame::Scripts::Localization
