#pragma once
// The local stand-in of the publisher's SDK. Events go to the SDK journal as
// "publisher". Remote values come from "remote_config.json" in the persistent
// data folder, one JSON object of key and value, read at the first remote
// read. A missing file gives every default; a file that is not a JSON object is
// logged and gives every default. Conversions:
//   string  a JSON string as it is; a number, true/false, object or array as
//           its compact JSON text (so a table may be written as an object);
//   int and long  an integral number in range, or a string that is one;
//   float   a finite number in float range, or a string that is one;
//   bool    true or false, or the string "true" or "false".
// Anything else (null included) gives the default.

#include <filesystem>
#include <optional>

#include "platform/io/json.hpp"
#include "platform/sdk/publisher_analytics.hpp"

namespace plat {

class LocalPublisherAnalytics final : public PublisherAnalytics {
 public:
  static constexpr std::string_view remoteConfigFileName = "remote_config.json";

  void levelStarted(int level, const AnalyticsParameters& parameters) override;
  void levelCompleted(int level, const AnalyticsParameters& parameters) override;
  void levelFailed(int level, const AnalyticsParameters& parameters) override;
  void customEvent(const std::string& name, int level, const AnalyticsParameters& parameters) override;
  void transaction(const std::string& type, int level, std::int64_t amount, std::int64_t finalAmount,
                   const std::string& source) override;

  std::string remoteString(const std::string& key, const std::string& defaultValue) override;
  std::int32_t remoteInt(const std::string& key, std::int32_t defaultValue) override;
  std::int64_t remoteLong(const std::string& key, std::int64_t defaultValue) override;
  float remoteFloat(const std::string& key, float defaultValue) override;
  bool remoteBool(const std::string& key, bool defaultValue) override;

  static std::filesystem::path remoteConfigPath();

 private:
  void level(const char* call, int level, const AnalyticsParameters& parameters);
  /// The value under the key, or null.
  const Json* remote(const std::string& key);

  std::optional<Json> remoteValues_;
};

}  // namespace plat
