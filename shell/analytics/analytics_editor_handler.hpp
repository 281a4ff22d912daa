#pragma once
// A handler for development builds that only logs each call (not chosen by the
// factory).

#include <string>

#include "shell/analytics/i_analytics_handler.hpp"

namespace TheGame::Scripts::Services::Analytics {

class AnalyticsEditorHandler final : public IAnalyticsHandler {
 public:
  void Load() override;
  void SendLevelComplete(std::int32_t levelNo, float percentage) override;
  void SendLevelFailed(std::int32_t levelNo, float percentage) override;
  void SendLevelStarted(std::int32_t levelNo) override;
  void SendRewardedAdImpression(const std::string& rewardedName) override;
  void SendRewardedSkipped(const std::string& rewardedName) override;
  void SendRewardedCompleted(const std::string& rewardedName) override;
  void SendInter(const std::string& interName) override;
  void SendUpgradeButton(const std::string& upgradeName) override;
};

}  // namespace TheGame::Scripts::Services::Analytics
