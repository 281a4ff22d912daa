#pragma once
// Analytics onto the attribution SDK: started at load (the sandbox environment
// with verbose logging while creative mode is on, else production), and one
// milestone event at the starts of levels 10, 20, 30 and 40. The application
// token and the milestone tokens are build settings.

#include <string>

#include "shell/analytics/i_analytics_handler.hpp"

namespace GrennixHelper {

class AttributionAnalyticsHandler final : public TheGame::Scripts::Services::Analytics::IAnalyticsHandler {
 public:
  void Load() override;
  void SendLevelComplete(std::int32_t, float) override {}
  void SendLevelFailed(std::int32_t, float) override {}
  void SendLevelStarted(std::int32_t levelNo) override;
  void SendRewardedAdImpression(const std::string&) override {}
  void SendRewardedSkipped(const std::string&) override {}
  void SendRewardedCompleted(const std::string&) override {}
  void SendInter(const std::string&) override {}
  void SendUpgradeButton(const std::string&) override {}
};

}  // namespace GrennixHelper
