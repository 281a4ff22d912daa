#pragma once
// The one entry point of game code for analytics: each call goes to every
// handler, in the order ServiceProvider gives them. The handlers are made and
// loaded once, by Load or by the first call, whichever comes first.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/analytics/i_analytics_handler.hpp"

namespace TheGame::Scripts::Services::Analytics {

class AnalyticsService {
 public:
  using HandlerList = std::vector<std::unique_ptr<IAnalyticsHandler>>;

  static void Load() { Handlers(); }
  static const HandlerList& Handlers();

  static void SendLevelStarted(std::int32_t levelNo);
  static void SendLevelComplete(std::int32_t levelNo, float percentage);
  static void SendLevelFailed(std::int32_t levelNo, float percentage);
  static void SendRewardedAdImpression(const std::string& rewardedName);
  static void SendRewardedSkipped(const std::string& rewardedName);
  static void SendRewardedCompleted(const std::string& rewardedName);
  static void SendInter(const std::string& interName);
  static void SendUpgradeButton(const std::string& upgradeName);

  static void ResetForTests() { handlers.reset(); }

 private:
  static inline std::optional<HandlerList> handlers;
};

}  // namespace TheGame::Scripts::Services::Analytics
