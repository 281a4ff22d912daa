/*
 * Keeps each attribution call twice, in the shared journal and in members that tests read back.
 * Both methods register the token as a secret before recording the entry that carries it, and that
 * order must stay.
 */
#include "platform/sdk/local_attribution.hpp"

#include "platform/sdk/sdk_journal.hpp"

namespace plat {

namespace {

constexpr std::string_view journalName = "attribution";

const char* environmentName(AttributionEnvironment environment) {
  return environment == AttributionEnvironment::Sandbox ? "sandbox" : "production";
}

const char* logLevelName(AttributionLogLevel level) {
  switch (level) {
    case AttributionLogLevel::Verbose:
      return "verbose";
    case AttributionLogLevel::Debug:
      return "debug";
    case AttributionLogLevel::Info:
      return "info";
    case AttributionLogLevel::Warning:
      return "warning";
    case AttributionLogLevel::Error:
      return "error";
    case AttributionLogLevel::Suppress:
      return "suppress";
  }
  // Reached only by a value outside the enumeration, such as one made by a cast.
  return "unknown";
}

}  // namespace

void LocalAttribution::start(const AttributionConfig& config) {
  SdkJournal::addSecret(config.appToken);
  SdkJournal::record(journalName, "start",
                     Json{{"appToken", config.appToken},
                          {"environment", environmentName(config.environment)},
                          {"logLevel", logLevelName(config.logLevel)},
                          {"allowSuppressLogLevel", config.allowSuppressLogLevel}});
  // A repeated start replaces the configuration but is still counted: two starts leave the second
  // configuration and a count of 2.
  config_ = config;
  ++startCount_;
}

void LocalAttribution::trackEvent(const std::string& eventToken) {
  SdkJournal::addSecret(eventToken);
  SdkJournal::record(journalName, "trackEvent", Json{{"eventToken", eventToken}});
  // Tokens are kept in call order, duplicates included.
  trackedEvents_.push_back(eventToken);
}

}  // namespace plat
