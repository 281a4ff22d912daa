/*
 * Builds the concrete handlers behind the analytics and advertisement interfaces and starts both
 * services. Callers own what they receive and see only the interfaces.
 */
#include "shell/startup/service_provider.hpp"

#include "shell/ads/ad_service.hpp"
#include "shell/ads/quessa_ad_handler.hpp"
#include "shell/analytics/analytics_service.hpp"
#include "shell/analytics/attribution_analytics_handler.hpp"
#include "shell/analytics/grennix_analytics_handler.hpp"

namespace TheGame::Scripts {

std::vector<std::unique_ptr<Services::Analytics::IAnalyticsHandler>> ServiceProvider::GetAnalyticsHandlers() {
  // Each call builds new handlers; none is kept or shared here.
  std::vector<std::unique_ptr<Services::Analytics::IAnalyticsHandler>> handlers;
  handlers.push_back(std::make_unique<Services::Analytics::GrennixAnalyticsHandler>());
  handlers.push_back(std::make_unique<GrennixHelper::AttributionAnalyticsHandler>());
  return handlers;
}

std::unique_ptr<Services::Ads::IAdHandler> ServiceProvider::GetAdHandler() {
  return std::make_unique<GrennixHelper::QuessaAdHandler>();
}

void ServiceProvider::LoadServices() {
  Services::Analytics::AnalyticsService::Load();
  Services::Ads::AdService::Load();
  // The banner is requested only after the advertisement service's Load has returned.
  Services::Ads::AdService::ShowBanner();
}

}  // namespace TheGame::Scripts
