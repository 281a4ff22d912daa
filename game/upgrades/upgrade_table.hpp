#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace TheGame::Scripts {

/// The entry of an upgrade table for a saved level, clamped to the table: a
/// level past its end (remote tables shorter than the progress) reads the last
/// entry, a negative one the first; an empty table gives T{}.
template <class T>
T UpgradeTableEntry(const std::vector<T>& table, int level) {
  if (table.empty()) return T{};
  const int last = static_cast<int>(table.size()) - 1;
  return table[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

}  // namespace TheGame::Scripts
