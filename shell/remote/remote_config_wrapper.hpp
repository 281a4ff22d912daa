#pragma once
// Remote configuration values with their built-in defaults. The ten pacing,
// order and review values are read together at the first use of any of them
// and kept for the run; the upgrade tables are read afresh at every call.

#include <cstdint>
#include <optional>
#include <string>

#include "shell/remote/upgrade_settings.hpp"

namespace GrennixHelper {

class RemoteConfigWrapper {
 public:
  static std::int32_t FirstLaunchInterLevel() { return Values().FirstLaunchInterLevel; }
  static bool FailInter() { return Values().FailInter; }
  static bool RetryInter() { return Values().RetryInter; }
  static bool WinInter() { return Values().WinInter; }
  static float FailInterInterval() { return Values().FailInterInterval; }
  static float RetryInterInterval() { return Values().RetryInterInterval; }
  static float WinInterInterval() { return Values().WinInterInterval; }
  static float BonusRewardedClosedInterInterval() { return Values().BonusRewardedClosedInterInterval; }
  static std::int32_t RateUsLevel() { return Values().RateUsLevel; }
  /// Comma-separated slots of the default level list; empty when none.
  static const std::string& LevelOrder() { return Values().LevelOrder; }

  /// The tables of remote "upgrade_prices", or none when the key is absent or
  /// its text is not a complete set of tables: all six arrays, every value table
  /// non-empty and every price table with a price for each level below the last.
  /// A text that is present but unusable is logged.
  static std::optional<TheGame::Scripts::UpgradeSettings> RemoteUpgradeSettings();

  static void ResetForTests() { values.reset(); }

 private:
  struct Cached {
    std::int32_t FirstLaunchInterLevel;
    bool FailInter;
    bool RetryInter;
    bool WinInter;
    float FailInterInterval;
    float RetryInterInterval;
    float WinInterInterval;
    float BonusRewardedClosedInterInterval;
    std::int32_t RateUsLevel;
    std::string LevelOrder;
  };
  static const Cached& Values();
  static inline std::optional<Cached> values;
};

}  // namespace GrennixHelper
