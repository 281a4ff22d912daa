/*
 * Answers analytics calls from local state: the dependency check replies through a posted
 * callback, while the other calls take effect at once. Events are recorded and kept whether or not
 * collection is enabled or start was called, so a test that cares must check those itself.
 */
#include "platform/sdk/local_mobile_analytics.hpp"

#include <utility>

#include "platform/sdk/sdk_callbacks.hpp"
#include "platform/sdk/sdk_journal.hpp"

namespace plat {

namespace {
constexpr std::string_view journalName = "mobileAnalytics";
}

std::string_view toString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::Missing:
      return "Missing";
    case DependencyStatus::Outdated:
      return "Outdated";
    case DependencyStatus::Disabled:
      return "Disabled";
    case DependencyStatus::Other:
      return "Other";
  }
  return "Unknown";
}

void LocalMobileAnalytics::checkDependencies(std::function<void(DependencyStatus)> done) {
  SdkJournal::record(journalName, "checkDependencies");
  // The report carries what was scripted when the check began.
  SdkCallbacks::post([status = dependencyStatus, done = std::move(done)] {
    SdkJournal::record(journalName, "dependenciesChecked", Json{{"status", toString(status)}});
    // An empty callback is allowed; the result is then only journaled.
    if (done) done(status);
  });
}

void LocalMobileAnalytics::setCollectionEnabled(bool enabled) {
  SdkJournal::record(journalName, "setCollectionEnabled", Json{{"enabled", enabled}});
  collectionEnabled_ = enabled;
}

void LocalMobileAnalytics::start() {
  SdkJournal::record(journalName, "start");
  ++startCount_;
}

void LocalMobileAnalytics::logEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  Json values = Json::object();
  // When two parameters share a name, the later value replaces the earlier one in the journal,
  // while events_ keeps both.
  for (const EventParameter& p : parameters) std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
  SdkJournal::record(journalName, "logEvent", Json{{"name", name}, {"parameters", std::move(values)}});
  events_.push_back({name, parameters});
}

}  // namespace plat
