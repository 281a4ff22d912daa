#pragma once
// The attribution SDK, as the game uses it: started once with the application
// token, then events tracked by their tokens.

#include <string>

namespace plat {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warning, Error, Suppress };

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Production;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool allowSuppressLogLevel = false;
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void start(const AttributionConfig& config) = 0;
  virtual void trackEvent(const std::string& eventToken) = 0;
};

}  // namespace plat
