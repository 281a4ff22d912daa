/*
 * Forwards each call to the publisher SDK, fetched anew every time, and returns the SDK's answer
 * unchanged for the remote values. These calls do not pass through AnalyticsService, so other
 * handlers do not see them.
 */
#include "shell/analytics/grennix_wrapper.hpp"

#include "platform/sdk/sdk.hpp"

namespace GrennixHelper {

void GrennixWrapper::SendLevelStart(std::int32_t levelNo) {
  plat::Sdk::publisher().levelStarted(levelNo, {});
}

// Sends no parameters, unlike GrennixAnalyticsHandler, which adds the percentage to the same SDK
// event.
void GrennixWrapper::SendLevelComplete(std::int32_t levelNo) {
  plat::Sdk::publisher().levelCompleted(levelNo, {});
}

void GrennixWrapper::SendLevelFailed(std::int32_t levelNo) {
  plat::Sdk::publisher().levelFailed(levelNo, {});
}

void GrennixWrapper::SendEvent(const std::string& type, std::int32_t level) {
  plat::Sdk::publisher().customEvent(type, level, {});
}

// The amount is signed and is passed on as given; the purchase overload below uses a negative one
// for spending.
void GrennixWrapper::SendTransaction(const std::string& type, std::int32_t level, std::int64_t amount,
                                     std::int64_t finalAmount, const std::string& source) {
  plat::Sdk::publisher().transaction(type, level, amount, finalAmount, source);
}

// Buying an item for 50 with 120 left sends amount -50 and final amount 120. The argument order
// (string, integer, integer, integer, string) selects the overload above, so this does not call
// itself.
void GrennixWrapper::SendTransaction(const std::string& currencyType, const std::string& itemName,
                                     std::int32_t price, std::int32_t remainingCurrency, std::int32_t level) {
  // Negated in 64 bits: -INT32_MIN does not fit an int32.
  SendTransaction(currencyType, level, -static_cast<std::int64_t>(price), remainingCurrency, itemName);
}

std::string GrennixWrapper::GetRemoteString(const std::string& key, const std::string& defaultValue) {
  return plat::Sdk::publisher().remoteString(key, defaultValue);
}

std::int32_t GrennixWrapper::GetRemoteInt(const std::string& key, std::int32_t defaultValue) {
  return plat::Sdk::publisher().remoteInt(key, defaultValue);
}

std::int64_t GrennixWrapper::GetRemoteLong(const std::string& key, std::int64_t defaultValue) {
  return plat::Sdk::publisher().remoteLong(key, defaultValue);
}

}  // namespace GrennixHelper
