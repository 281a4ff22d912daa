#pragma once

#include <cstdint>
#include <vector>

#include "game/upgrades/upgrade_scriptable.hpp"
#include "game/upgrades/upgrade_table.hpp"

namespace TheGame::Scripts {

/// An upgrade read from one value table and one price table of UpgradesData,
/// its max level there, and its level saved in the player data. Table reads
/// are clamped to the table (UpgradeTableEntry), so a saved level beyond a
/// shorter table reads the last entry.
template <class Value, std::vector<Value>& values, std::vector<std::int32_t>& costs, std::int32_t& maxLevel,
          std::int32_t (*getLevel)(), void (*setLevel)(std::int32_t)>
class TableUpgrade : public UpgradeScriptable {
 public:
  std::int32_t GetCost() override { return UpgradeTableEntry(costs, Level()); }
  float GetValue() override { return GetValue(Level()); }
  float GetValue(std::int32_t level) override { return static_cast<float>(UpgradeTableEntry(values, level)); }
  std::int32_t GetMaxLevel() override { return maxLevel; }
  std::int32_t Level() override { return getLevel(); }
  void SetLevel(std::int32_t level) override { setLevel(level); }

 protected:
  /// The value table's entry of a level, in its own type.
  static Value ValueAt(std::int32_t level) { return UpgradeTableEntry(values, level); }
};

}  // namespace TheGame::Scripts
