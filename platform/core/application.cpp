/*
 * Derives the language from locale strings and ends the application in two steps, on static state.
 * A language set by hand wins over the environment, whose value goes through languageFromLocale.
 * While a frame runs, quit only raises a flag; finishQuit does the saving, at most once.
 */
#include "platform/core/application.hpp"

#include <cstdlib>

#include "platform/core/player.hpp"
#include "platform/io/files.hpp"
#include "platform/io/prefs.hpp"

namespace plat {

std::string Application::persistentDataPath() { return Files::persistentDataPath().string(); }

void Application::setPersistentDataPath(const std::string& folder) { Files::setPersistentDataPath(folder); }

SystemLanguage Application::languageFromLocale(const std::string& locale) {
  // "ll_CC.encoding@modifier": the language code, then the region.
  std::string language = locale.substr(0, locale.find_first_of("_.@-"));
  std::string region;
  // The separator must sit right where the language code ends: "zh_TW.UTF-8" gives sep 2 and
  // region "TW", while in "C.UTF-8" the first "-" is at 5, not 1, so the region stays empty.
  if (std::size_t sep = locale.find_first_of("_-"); sep != std::string::npos && sep == language.size())
    region = locale.substr(sep + 1, locale.find_first_of(".@", sep + 1) - sep - 1);
  if (language == "zh") {
    if (region == "TW" || region == "HK" || region == "MO" || region == "Hant")
      return SystemLanguage::ChineseTraditional;
    if (region.empty()) return SystemLanguage::Chinese;
    return SystemLanguage::ChineseSimplified;
  }
  struct Entry {
    const char* code;
    SystemLanguage language;
  };
  static constexpr Entry table[] = {{"en", SystemLanguage::English}, {"fr", SystemLanguage::French},
                                    {"de", SystemLanguage::German},  {"ja", SystemLanguage::Japanese},
                                    {"ru", SystemLanguage::Russian}, {"es", SystemLanguage::Spanish},
                                    {"tr", SystemLanguage::Turkish}};
  for (const Entry& e : table)
    if (language == e.code) return e.language;
  return SystemLanguage::Unknown;
}

SystemLanguage Application::systemLanguage() {
  if (languageSet_) return language_;
  // The first non-empty variable decides even when its language is not in the table: LC_ALL=C
  // gives Unknown, and LANG is not read.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return languageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

void Application::setSystemLanguage(SystemLanguage language) {
  language_ = language;
  // A separate flag lets Unknown itself be set as an override.
  languageSet_ = true;
}

void Application::quit() {
  if (quitting_) return;
  quitting_ = true;
  if (!Player::inFrame()) finishQuit();
}

void Application::finishQuit() {
  if (!quitting_ || finished_) return;
  finished_ = true;
  if (Prefs::loaded()) Prefs::save();
}

void Application::resetForTests() {
  targetFrameRate_ = -1;
  quitting_ = false;
  finished_ = false;
  languageSet_ = false;
  language_ = SystemLanguage::Unknown;
}

}  // namespace plat
