#pragma once
// The mobile analytics SDK, as the game uses it: an asynchronous dependency
// check at start-up, the collection switch, starting the SDK (taking its default
// instance) and events with named string or number parameters.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {

enum class DependencyStatus { Available, Missing, Outdated, Disabled, Other };
std::string_view toString(DependencyStatus status);

struct EventParameter {
  std::string name;
  std::variant<std::string, double, std::int64_t> value;
};

class MobileAnalytics {
 public:
  virtual ~MobileAnalytics() = default;

  /// `done` runs later (on the main thread here) with the result of the check.
  virtual void checkDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void setCollectionEnabled(bool enabled) = 0;
  virtual void start() = 0;
  virtual void logEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace plat
