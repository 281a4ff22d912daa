#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"

namespace TheGame::Scripts {

/// The running totals of one level; made fresh at every level wake and injected by type.
struct LevelState {
  /// Coins collected in this level.
  std::int32_t nCollectedCurrency = 0;
  /// Every fragment of the played building, filled at level set-up.
  std::vector<plat::Ref<plat::Transform>> fragments;
  /// A result screen or level-end panel has paid out and is loading the next
  /// level (or this one again): the scene's later clicks do nothing.
  bool levelExitStarted = false;
};

}  // namespace TheGame::Scripts
