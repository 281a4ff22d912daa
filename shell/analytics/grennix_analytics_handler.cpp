/*
 * Translates handler calls into publisher SDK calls along two paths: level events go straight to
 * their own SDK methods, while the advertisement, upgrade and price events build a name and pass
 * through SendCustom. It keeps no state of its own.
 */
#include "shell/analytics/grennix_analytics_handler.hpp"

#include "platform/sdk/sdk.hpp"
#include "shell/levels/custom_scene_manager.hpp"

namespace TheGame::Scripts::Services::Analytics {

// The percentage is handed over as received, without clamping or rescaling.
void GrennixAnalyticsHandler::SendLevelComplete(std::int32_t levelNo, float percentage) {
  plat::Sdk::publisher().levelCompleted(levelNo, {{"percentage", percentage}});
}

void GrennixAnalyticsHandler::SendLevelFailed(std::int32_t levelNo, float percentage) {
  plat::Sdk::publisher().levelFailed(levelNo, {{"percentage", percentage}});
}

void GrennixAnalyticsHandler::SendLevelStarted(std::int32_t levelNo) {
  plat::Sdk::publisher().levelStarted(levelNo, {});
}

// The three rewarded methods differ only in the suffix: "coins" gives "rw_coins_impression" here,
// then "rw_coins_skipped" or "rw_coins_completed".
void GrennixAnalyticsHandler::SendRewardedAdImpression(const std::string& rewardedName) {
  SendCustom("rw_" + rewardedName + "_impression");
}

void GrennixAnalyticsHandler::SendRewardedSkipped(const std::string& rewardedName) {
  SendCustom("rw_" + rewardedName + "_skipped");
}

void GrennixAnalyticsHandler::SendRewardedCompleted(const std::string& rewardedName) {
  SendCustom("rw_" + rewardedName + "_completed");
}

void GrennixAnalyticsHandler::SendInter(const std::string& interName) { SendCustom("inter_" + interName); }

void GrennixAnalyticsHandler::SendUpgradeButton(const std::string& upgradeName) {
  SendCustom("upgrade_" + upgradeName);
}

void GrennixAnalyticsHandler::SendPriceSetupEvent(const std::string& setupName) {
  SendCustom("price_setup_" + setupName);
}

// The level is read at the moment of sending, so an event sent after a level change is counted
// under the new level.
void GrennixAnalyticsHandler::SendCustom(const std::string& name) {
  plat::Sdk::publisher().customEvent(name, CustomSceneManager::currentLevel, {});
}

}  // namespace TheGame::Scripts::Services::Analytics
