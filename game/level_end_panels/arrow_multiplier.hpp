#pragma once

#include <cstdint>

namespace TheGame::Scripts {

/// The coin multiplier under the level-complete popup's arrow at x (the arrow's
/// anchored x over half its track's width), by strict comparisons: below -3.7:
/// 2; -3.7 to -1.4: 3; -1.4 to 1: 5; 1 to 3.3: 3; anything else (3.3 and beyond,
/// the bounds themselves, NaN): 2.
std::int32_t ArrowMultiplier(float x);

}  // namespace TheGame::Scripts
