// The designer's table generators.

#include "game/upgrades/upgrade_settings_mono.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace TheGame::Scripts::test {
namespace {

using Ints = std::vector<std::int32_t>;
using Floats = std::vector<float>;

// A table holds maxLevel values, each start + i * step, and one price fewer, as nothing is bought
// from the last level. For income with 4 levels the last value is 1.0 + 3 * 0.5 = 2.5 and the last
// price 50 + 2 * 25 = 100.
TEST(UpgradeSettingsMonoTest, EachGeneratorReplacesItsValueAndPriceTables) {
  UpgradeSettingsMono mono;
  // Seven entries, one more than the six generated, so a leftover tail would show.
  mono.upgradeSettings.hookValues = {9, 9, 9, 9, 9, 9, 9};
  mono.SetHookUpgrade(1, 1, 100, 100, 6);
  EXPECT_EQ(mono.upgradeSettings.hookValues, (Ints{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(mono.upgradeSettings.hookCosts, (Ints{100, 200, 300, 400, 500}));

  mono.SetIncomeUpgrade(1.0f, 0.5f, 50, 25, 4);
  EXPECT_EQ(mono.upgradeSettings.incomeValues, (Floats{1.0f, 1.5f, 2.0f, 2.5f}));
  EXPECT_EQ(mono.upgradeSettings.incomeCosts, (Ints{50, 75, 100}));

  mono.SetRadiusUpgrade(1.5f, 0.25f, 10, -5, 3);
  EXPECT_EQ(mono.upgradeSettings.radiusValues, (Floats{1.5f, 1.75f, 2.0f}));
  EXPECT_EQ(mono.upgradeSettings.radiusCosts, (Ints{10, 5}));
  EXPECT_EQ(mono.upgradeSettings.hookValues, (Ints{1, 2, 3, 4, 5, 6})) << "other tables stay";
}

// One level has a value but no price. Zero and negative counts leave both tables empty, and the
// smallest int is included because subtracting one from it for the price count would overflow.
TEST(UpgradeSettingsMonoTest, MaxLevelsBelowTwoGiveShortOrEmptyTables) {
  struct Case {
    std::int32_t maxLevel;
    Ints values;
    Ints costs;
  };
  for (const Case& c : {Case{1, {4}, {}}, Case{0, {}, {}}, Case{-3, {}, {}},
                        Case{std::numeric_limits<std::int32_t>::min(), {}, {}}}) {
    UpgradeSettingsMono mono;
    mono.SetHookUpgrade(4, 1, 10, 10, c.maxLevel);
    EXPECT_EQ(mono.upgradeSettings.hookValues, c.values) << c.maxLevel;
    EXPECT_EQ(mono.upgradeSettings.hookCosts, c.costs) << c.maxLevel;
  }
}

}  // namespace
}  // namespace TheGame::Scripts::test
