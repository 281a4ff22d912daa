#pragma once
// Application-wide settings and facts the game reads.

#include <string>

namespace plat {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

/// The languages the game distinguishes, and Unknown for the rest.
enum class SystemLanguage {
  Unknown,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Japanese,
  Russian,
  Spanish,
  Turkish,
};

class Application {
 public:
  /// -1: no target (the default).
  static int targetFrameRate() { return targetFrameRate_; }
  static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  /// The per-application data folder (the one Files uses); settable before first use.
  static std::string persistentDataPath();
  static void setPersistentDataPath(const std::string& folder);

  static constexpr bool isEditor() { return false; }
  static constexpr bool isMobilePlatform() { return false; }
  static constexpr RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
  static constexpr bool isPlaying() { return true; }

  /// From the locale (LC_ALL, LC_MESSAGES, LANG) unless set.
  static SystemLanguage systemLanguage();
  static void setSystemLanguage(SystemLanguage language);
  /// The language named by a locale string such as "fr_FR.UTF-8" or "zh_TW".
  static SystemLanguage languageFromLocale(const std::string& locale);

  /// Ends the application: the frame running now is finished, then the
  /// preferences (when used) are saved and Player::run returns. Outside a frame
  /// this happens at once. Later calls do nothing.
  static void quit();
  /// Whether quit was called.
  static bool isQuitting() { return quitting_; }

  static void resetForTests();

 private:
  friend class Player;
  // The end of quit: at the end of the frame, or at once outside one.
  static void finishQuit();

  static inline int targetFrameRate_ = -1;
  static inline bool quitting_ = false;
  static inline bool finished_ = false;
  static inline bool languageSet_ = false;
  static inline SystemLanguage language_ = SystemLanguage::Unknown;
};

}  // namespace plat
