#pragma once
// The value and price tables of the three upgrades. Level k (from 0) has the
// value values[k]; costs[k] is the price of going from level k to level k + 1,
// so a table of L values has L - 1 prices.

#include <cstdint>
#include <vector>

namespace TheGame::Scripts {

struct UpgradeSettings {
  std::vector<std::int32_t> hookValues;
  std::vector<std::int32_t> hookCosts;
  std::vector<float> incomeValues;
  std::vector<std::int32_t> incomeCosts;
  std::vector<float> radiusValues;
  std::vector<std::int32_t> radiusCosts;

  template <class V>
  void fields(V& v) {
    v("hookValues", hookValues);
    v("hookCosts", hookCosts);
    v("incomeValues", incomeValues);
    v("incomeCosts", incomeCosts);
    v("radiusValues", radiusValues);
    v("radiusCosts", radiusCosts);
  }

  friend bool operator==(const UpgradeSettings&, const UpgradeSettings&) = default;
};

}  // namespace TheGame::Scripts
