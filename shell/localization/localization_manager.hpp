#pragma once
// Localized texts from the translation table shipped as the text resource
// "Translations": tab-separated, a header row (the id column, then language
// codes) and one row per text id. Cells are trimmed, and each '-' in a text
// becomes a line break. The table is read at the first lookup and kept for the
// run; the language is read from the device preference "language_code" at
// every lookup, the device's system language standing in while none is stored.
//
// A language missing from the table falls back to "en", and that fallback is
// stored and saved. A table that repeats an id or a language, or has a row
// longer than its header, loads anyway: the first occurrence wins, surplus
// cells are ignored, each problem is logged as a warning.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/application.hpp"

namespace TheGame::Scripts::Localization {

class LocalizationManager {
 public:
  static constexpr std::string_view English = "en";
  static constexpr std::string_view French = "fr";
  static constexpr std::string_view Japanese = "ja";
  static constexpr std::string_view ChineseSimplified = "zh-CN";
  static constexpr std::string_view ChineseTraditional = "zh-TW";
  static constexpr std::string_view German = "de";
  static constexpr std::string_view Spanish = "es";
  static constexpr std::string_view Russian = "ru";
  static constexpr std::string_view Turkish = "tr";

  static constexpr const char* LanguageCodeKey = "language_code";

  using TextMap = std::map<std::string, std::string, std::less<>>;
  /// Language code to text id to text; none until the first lookup.
  static inline std::optional<std::map<std::string, TextMap, std::less<>>> LookUpTable;

  /// The text of `textId` in the current language with "%s" placeholders filled
  /// by `parameters` in order (inserted literally). A missing id gives
  /// `defaultValue` when given, else "[W]" followed by the id.
  static std::string GetText(std::string_view textId, std::span<const std::string> parameters = {},
                             std::optional<std::string_view> defaultValue = std::nullopt);
  /// Whether the current language has the id (no fallback to another language).
  static bool HasText(std::string_view textId);
  /// Reads the table afresh; a missing resource leaves it empty (logged).
  static void Load();

  /// The stored code, else that of the system language (not stored).
  static std::string LanguageCode();
  /// Stores the code without saving the preferences.
  static void SetLanguageCode(std::string_view code);
  static std::string_view GetLanguageCode(plat::SystemLanguage systemLanguage);

  /// The text of the resource, read at each call; none when it is missing.
  static std::optional<std::string> TranslationText();

  static void ResetForTests() { LookUpTable.reset(); }
};

}  // namespace TheGame::Scripts::Localization
