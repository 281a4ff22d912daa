#pragma once
// The local stand-in of the mobile analytics SDK: the dependency check reports
// the scripted status at the next frame start; the switch, the start and every
// event are kept for tests and journaled as "mobileAnalytics".

#include <vector>

#include "platform/sdk/mobile_analytics.hpp"

namespace plat {

class LocalMobileAnalytics final : public MobileAnalytics {
 public:
  struct LoggedEvent {
    std::string name;
    std::vector<EventParameter> parameters;
  };

  /// What the next dependency checks report.
  DependencyStatus dependencyStatus = DependencyStatus::Available;

  void checkDependencies(std::function<void(DependencyStatus)> done) override;
  void setCollectionEnabled(bool enabled) override;
  void start() override;
  void logEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

  bool collectionEnabled() const { return collectionEnabled_; }
  int startCount() const { return startCount_; }
  const std::vector<LoggedEvent>& events() const { return events_; }

 private:
  bool collectionEnabled_ = false;
  int startCount_ = 0;
  std::vector<LoggedEvent> events_;
};

}  // namespace plat
