#pragma once
// The one factory of the advertisement handler and the analytics handlers.

#include <memory>
#include <vector>

#include "shell/ads/i_ad_handler.hpp"
#include "shell/analytics/i_analytics_handler.hpp"

namespace TheGame::Scripts {

class ServiceProvider {
 public:
  /// The publisher's handler, then the attribution handler.
  static std::vector<std::unique_ptr<Services::Analytics::IAnalyticsHandler>> GetAnalyticsHandlers();
  static std::unique_ptr<Services::Ads::IAdHandler> GetAdHandler();
  /// AnalyticsService.Load, AdService.Load, AdService.ShowBanner, in this order.
  static void LoadServices();
};

}  // namespace TheGame::Scripts
