/*
 * Fans each event out through one accessor: every Send method loops over what Handlers() returns,
 * so a send as the very first call builds and loads the list before anything is forwarded. The
 * list is static state shared by all callers and stays in place until ResetForTests empties it.
 */
#include "shell/analytics/analytics_service.hpp"

#include "shell/startup/service_provider.hpp"

namespace TheGame::Scripts::Services::Analytics {

const AnalyticsService::HandlerList& AnalyticsService::Handlers() {
  // An empty optional means "not built yet", while an engaged but empty list means "no handlers":
  // the sends then do nothing and the provider is not asked again.
  if (!handlers) {
    handlers = ServiceProvider::GetAnalyticsHandlers();
    // The list is stored before this loop, so a handler whose Load sends an event finds it engaged
    // and does not start a second build.
    for (const auto& handler : *handlers) handler->Load();
  }
  return *handlers;
}

void AnalyticsService::SendLevelStarted(std::int32_t levelNo) {
  for (const auto& handler : Handlers()) handler->SendLevelStarted(levelNo);
}

void AnalyticsService::SendLevelComplete(std::int32_t levelNo, float percentage) {
  for (const auto& handler : Handlers()) handler->SendLevelComplete(levelNo, percentage);
}

void AnalyticsService::SendLevelFailed(std::int32_t levelNo, float percentage) {
  for (const auto& handler : Handlers()) handler->SendLevelFailed(levelNo, percentage);
}

void AnalyticsService::SendRewardedAdImpression(const std::string& rewardedName) {
  for (const auto& handler : Handlers()) handler->SendRewardedAdImpression(rewardedName);
}

void AnalyticsService::SendRewardedSkipped(const std::string& rewardedName) {
  for (const auto& handler : Handlers()) handler->SendRewardedSkipped(rewardedName);
}

void AnalyticsService::SendRewardedCompleted(const std::string& rewardedName) {
  for (const auto& handler : Handlers()) handler->SendRewardedCompleted(rewardedName);
}

void AnalyticsService::SendInter(const std::string& interName) {
  for (const auto& handler : Handlers()) handler->SendInter(interName);
}

void AnalyticsService::SendUpgradeButton(const std::string& upgradeName) {
  for (const auto& handler : Handlers()) handler->SendUpgradeButton(upgradeName);
}

}  // namespace TheGame::Scripts::Services::Analytics
