#pragma once
// The local stand-in of the attribution SDK: keeps the configuration and the
// tracked event tokens for tests and journals both as "attribution", the tokens
// redacted.

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/attribution.hpp"

namespace plat {

class LocalAttribution final : public Attribution {
 public:
  void start(const AttributionConfig& config) override;
  void trackEvent(const std::string& eventToken) override;

  /// The configuration of the last start, if any.
  const std::optional<AttributionConfig>& config() const { return config_; }
  int startCount() const { return startCount_; }
  const std::vector<std::string>& trackedEvents() const { return trackedEvents_; }

 private:
  std::optional<AttributionConfig> config_;
  int startCount_ = 0;
  std::vector<std::string> trackedEvents_;
};

}  // namespace plat
