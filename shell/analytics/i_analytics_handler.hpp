/*
 * Defines the calls that a destination must answer; AnalyticsService owns its handlers through
 * this type and calls Load on each one before forwarding events to them.
 */
#pragma once
// One analytics destination. AnalyticsService forwards every call to each
// handler in order.

#include <cstdint>
#include <string>

namespace TheGame::Scripts::Services::Analytics {

class IAnalyticsHandler {
 public:
  // Must be virtual, because handlers are deleted through unique_ptr to this base.
  virtual ~IAnalyticsHandler() = default;

  virtual void Load() = 0;
  // Pure like the rest: a destination without use for an event overrides it with an empty body.
  virtual void SendLevelComplete(std::int32_t levelNo, float percentage) = 0;
  virtual void SendLevelFailed(std::int32_t levelNo, float percentage) = 0;
  virtual void SendLevelStarted(std::int32_t levelNo) = 0;
  virtual void SendRewardedAdImpression(const std::string& rewardedName) = 0;
  virtual void SendRewardedSkipped(const std::string& rewardedName) = 0;
  virtual void SendRewardedCompleted(const std::string& rewardedName) = 0;
  virtual void SendInter(const std::string& interName) = 0;
  virtual void SendUpgradeButton(const std::string& upgradeName) = 0;
};

}  // namespace TheGame::Scripts::Services::Analytics
