/*
 * Maps two handler calls onto the attribution SDK: Load fills a configuration and starts the SDK
 * with it, and SendLevelStarted tracks a token chosen by level number.
 */
#include "shell/analytics/attribution_analytics_handler.hpp"

#include "base/log.hpp"
#include "platform/sdk/sdk.hpp"
#include "shell/build_settings.hpp"
#include "shell/startup/creative_mode_flag.hpp"

namespace GrennixHelper {

void AttributionAnalyticsHandler::Load() {
  // Read once, so the environment, the log level and the logged word agree; a later change of the
  // flag does not alter this configuration.
  const bool sandbox = TheGame::Scripts::CreativeModeFlag::On();
  plat::AttributionConfig config;
  config.appToken = std::string(TheGame::Scripts::BuildSettings::AttributionAppToken());
  config.environment =
      sandbox ? plat::AttributionEnvironment::Sandbox : plat::AttributionEnvironment::Production;
  config.logLevel = sandbox ? plat::AttributionLogLevel::Verbose : plat::AttributionLogLevel::Info;
  config.allowSuppressLogLevel = true;
  plat::Sdk::attribution().start(config);
  base::Log::info(std::string("[AttributionAnalyticsHandler] started in the ") +
                  (sandbox ? "sandbox" : "production") + " environment");
}

void AttributionAnalyticsHandler::SendLevelStarted(std::int32_t levelNo) {
  // Other levels have an empty token, so they must stop here: level 20 is tracked, level 21 is
  // not.
  if (levelNo != 10 && levelNo != 20 && levelNo != 30 && levelNo != 40) return;
  plat::Sdk::attribution().trackEvent(
      std::string(TheGame::Scripts::BuildSettings::AttributionLevelToken(levelNo)));
}

}  // namespace GrennixHelper
