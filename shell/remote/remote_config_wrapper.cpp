/*
 * Reads remote values through the publisher SDK in two ways. Values fetches the simple settings
 * once into a shared cache that the accessors read. RemoteUpgradeSettings parses a JSON text at
 * each call and passes it through a chain of checks, where the first failure logs a reason and
 * gives none.
 */
#include "shell/remote/remote_config_wrapper.hpp"

#include "base/log.hpp"
#include "platform/io/json.hpp"
#include "platform/sdk/sdk.hpp"
#include "shell/remote/detail/number_table_reader.hpp"

namespace GrennixHelper {

namespace {

using TheGame::Scripts::UpgradeSettings;

// Why the tables cannot be used, or empty.
std::string TableProblem(const UpgradeSettings& s) {
  const auto check = [](const char* values, std::size_t nValues, const char* costs,
                        std::size_t nCosts) -> std::string {
    if (nValues == 0) return std::string("\"") + values + "\" is empty";
    // Three values need two prices: with one price, 1 + 1 < 3 reports the table. Adding 1 to the
    // prices avoids subtracting from an unsigned count. Surplus prices are accepted.
    if (nCosts + 1 < nValues)
      return std::string("\"") + costs + "\" has " + std::to_string(nCosts) + " prices for " +
             std::to_string(nValues) + " levels";
    return {};
  };
  for (const std::string& problem :
       {check("hookValues", s.hookValues.size(), "hookCosts", s.hookCosts.size()),
        check("incomeValues", s.incomeValues.size(), "incomeCosts", s.incomeCosts.size()),
        check("radiusValues", s.radiusValues.size(), "radiusCosts", s.radiusCosts.size())})
    if (!problem.empty()) return problem;
  return {};
}

}  // namespace

const RemoteConfigWrapper::Cached& RemoteConfigWrapper::Values() {
  if (!values) {
    plat::PublisherAnalytics& sdk = plat::Sdk::publisher();
    // Read in this order, as the remote SDK sees the requests.
    Cached v{};
    v.FirstLaunchInterLevel = sdk.remoteInt("first_launch_inter_level", 2);
    v.FailInter = sdk.remoteBool("show_inter_at_fail", true);
    v.RetryInter = sdk.remoteBool("show_inter_at_retry", true);
    v.WinInter = sdk.remoteBool("show_inter_at_win", true);
    v.FailInterInterval = sdk.remoteFloat("fail_inter_interval", 120.0f);
    v.RetryInterInterval = sdk.remoteFloat("retry_inter_interval", 120.0f);
    v.WinInterInterval = sdk.remoteFloat("win_inter_interval", 45.0f);
    v.BonusRewardedClosedInterInterval = sdk.remoteFloat("bonus_closed_inter_interval", 45.0f);
    v.RateUsLevel = sdk.remoteInt("rate_us_level", 2);
    v.LevelOrder = sdk.remoteString("level_order", "");
    // Stored only after all the reads, so the cache is either absent or complete.
    values = std::move(v);
  }
  return *values;
}

std::optional<UpgradeSettings> RemoteConfigWrapper::RemoteUpgradeSettings() {
  const std::string text = plat::Sdk::publisher().remoteString("upgrade_prices", "");
  // The empty default makes an absent key and an empty text look the same; neither is logged.
  if (text.empty()) return std::nullopt;
  const auto ignored = [](const std::string& why) {
    base::Log::warning("[RemoteConfigWrapper] upgrade_prices ignored: " + why);
    return std::nullopt;
  };
  const plat::JsonParseResult parsed = plat::parseJson(text);
  if (!parsed.ok()) return ignored(parsed.error);
  if (!parsed.value.is_object()) return ignored("not a JSON object");
  UpgradeSettings settings;
  TheGame::Scripts::detail::NumberTableReader reader(parsed.value);
  // The settings walk their own fields with the reader as visitor, so the JSON member names are
  // those given in UpgradeSettings::fields.
  settings.fields(reader);
  if (!reader.problem().empty()) return ignored(reader.problem());
  // TableProblem could not catch every missing table: with a single value, an absent price table
  // passes as 0 + 1 < 1 is false.
  if (!reader.missing().empty()) return ignored("\"" + reader.missing().front() + "\" is missing");
  if (const std::string problem = TableProblem(settings); !problem.empty()) return ignored(problem);
  return settings;
}

}  // namespace GrennixHelper
