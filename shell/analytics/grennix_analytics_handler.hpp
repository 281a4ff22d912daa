#pragma once
// Analytics onto the publisher's SDK: level events with the percentage, and
// custom events ("rw_", "inter_", "upgrade_" + a name) at the current level.

#include <string>

#include "shell/analytics/i_analytics_handler.hpp"

namespace TheGame::Scripts::Services::Analytics {

class GrennixAnalyticsHandler final : public IAnalyticsHandler {
 public:
  void Load() override {}
  void SendLevelComplete(std::int32_t levelNo, float percentage) override;
  void SendLevelFailed(std::int32_t levelNo, float percentage) override;
  void SendLevelStarted(std::int32_t levelNo) override;
  void SendRewardedAdImpression(const std::string& rewardedName) override;
  void SendRewardedSkipped(const std::string& rewardedName) override;
  void SendRewardedCompleted(const std::string& rewardedName) override;
  void SendInter(const std::string& interName) override;
  void SendUpgradeButton(const std::string& upgradeName) override;

  /// Custom event "price_setup_" + the name; not part of the handler interface.
  void SendPriceSetupEvent(const std::string& setupName);

 private:
  static void SendCustom(const std::string& name);
};

}  // namespace TheGame::Scripts::Services::Analytics
