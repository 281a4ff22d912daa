/*
 * Writes each analytics event to the log as one line of text, with the values joined into it. The
 * methods keep no state and do not depend on one another, so they may be called in any order,
 * before Load() as well.
 */
#include "shell/analytics/analytics_editor_handler.hpp"

#include <charconv>
#include "base/log.hpp"

namespace TheGame::Scripts::Services::Analytics {

namespace {
// The shortest text that reads back as the same float ("87.5", "43").
std::string PercentText(float percentage) {
  char buffer[32];
  // to_chars writes no terminating zero, so the returned end pointer marks the length. The
  // shortest form of a float fits well within 32 characters. std::to_string would give six
  // decimals instead, such as "87.500000".
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, percentage).ptr);
}
}  // namespace

void AnalyticsEditorHandler::Load() { base::Log::info("AnalyticsEditor: Load"); }

void AnalyticsEditorHandler::SendLevelComplete(std::int32_t levelNo, float percentage) {
  // The level and percentage are joined by a comma without a space: level 12 at 87.5 ends in
  // "12,87.5".
  base::Log::info("AnalyticsEditor: Level Complete " + std::to_string(levelNo) + "," +
                  PercentText(percentage));
}

void AnalyticsEditorHandler::SendLevelFailed(std::int32_t levelNo, float percentage) {
  base::Log::info("AnalyticsEditor: Level Failed " + std::to_string(levelNo) + "," + PercentText(percentage));
}

void AnalyticsEditorHandler::SendLevelStarted(std::int32_t levelNo) {
  base::Log::info("AnalyticsEditor: Level Started " + std::to_string(levelNo));
}

// Marks an impression, not an outcome: AdService reports one after each rewarded show it starts,
// and reports skipped or completed separately.
void AnalyticsEditorHandler::SendRewardedAdImpression(const std::string& rewardedName) {
  base::Log::info("AnalyticsEditor: Rewarded Watched: " + rewardedName);
}

void AnalyticsEditorHandler::SendRewardedSkipped(const std::string& rewardedName) {
  base::Log::info("AnalyticsEditor: Rewarded Skipped: " + rewardedName);
}

void AnalyticsEditorHandler::SendRewardedCompleted(const std::string& rewardedName) {
  base::Log::info("AnalyticsEditor: Rewarded Completed: " + rewardedName);
}

void AnalyticsEditorHandler::SendInter(const std::string& interName) {
  base::Log::info("AnalyticsEditor: Inter: " + interName);
}

void AnalyticsEditorHandler::SendUpgradeButton(const std::string& upgradeName) {
  base::Log::info("AnalyticsEditor: Upgrade: " + upgradeName);
}

}  // namespace TheGame::Scripts::Services::Analytics
