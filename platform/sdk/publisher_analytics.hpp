#pragma once
// The publisher's analytics and remote-configuration SDK, as the game uses it:
// level started, completed and failed with named numbers, custom events,
// currency transactions, and remote values with defaults.

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct NamedNumber {
  std::string name;
  double value = 0.0;
};
using AnalyticsParameters = std::vector<NamedNumber>;

class PublisherAnalytics {
 public:
  virtual ~PublisherAnalytics() = default;

  virtual void levelStarted(int level, const AnalyticsParameters& parameters) = 0;
  virtual void levelCompleted(int level, const AnalyticsParameters& parameters) = 0;
  virtual void levelFailed(int level, const AnalyticsParameters& parameters) = 0;
  virtual void customEvent(const std::string& name, int level, const AnalyticsParameters& parameters) = 0;
  virtual void transaction(const std::string& type, int level, std::int64_t amount, std::int64_t finalAmount,
                           const std::string& source) = 0;

  /// A remote value, or the default when the key is absent or its value does
  /// not convert to the type.
  virtual std::string remoteString(const std::string& key, const std::string& defaultValue) = 0;
  virtual std::int32_t remoteInt(const std::string& key, std::int32_t defaultValue) = 0;
  virtual std::int64_t remoteLong(const std::string& key, std::int64_t defaultValue) = 0;
  virtual float remoteFloat(const std::string& key, float defaultValue) = 0;
  virtual bool remoteBool(const std::string& key, bool defaultValue) = 0;
};

}  // namespace plat
