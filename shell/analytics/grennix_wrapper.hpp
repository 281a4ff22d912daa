#pragma once
// Direct calls onto the publisher's SDK for game code, without state.

#include <cstdint>
#include <string>

namespace GrennixHelper {

class GrennixWrapper {
 public:
  static void SendLevelStart(std::int32_t levelNo);
  static void SendLevelComplete(std::int32_t levelNo);
  static void SendLevelFailed(std::int32_t levelNo);
  static void SendEvent(const std::string& type, std::int32_t level);
  static void SendTransaction(const std::string& type, std::int32_t level, std::int64_t amount,
                              std::int64_t finalAmount, const std::string& source);
  /// A transaction of `currencyType` at `level`: amount = -price, final amount =
  /// the remaining currency, source = the item's name.
  static void SendTransaction(const std::string& currencyType, const std::string& itemName,
                              std::int32_t price, std::int32_t remainingCurrency, std::int32_t level);
  static std::string GetRemoteString(const std::string& key, const std::string& defaultValue);
  static std::int32_t GetRemoteInt(const std::string& key, std::int32_t defaultValue);
  static std::int64_t GetRemoteLong(const std::string& key, std::int64_t defaultValue);
};

}  // namespace GrennixHelper
