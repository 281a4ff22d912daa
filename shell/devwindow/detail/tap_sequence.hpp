#pragma once
// The secret tap sequence shared by the console's two watchers.

#include <array>
#include <cstdint>
#include <optional>

namespace TheGame::Scripts::DevWindow::detail {

using TapSequence = std::array<std::int32_t, 6>;

/// The side (0 left, 1 right, at viewport x 0.5) of a press of the primary
/// button in this frame in the upper half of the screen (viewport y above 0.5,
/// through the main camera, or the whole screen without one); none otherwise.
std::optional<std::int32_t> UpperHalfTap();

/// A tap of `side`: the expected one advances `stepIdx`, any other sets it back
/// to 0 (it is not taken as a first step). True when the sequence is complete.
bool StepSequence(const TapSequence& sequence, std::int32_t& stepIdx, std::int32_t side);

}  // namespace TheGame::Scripts::DevWindow::detail
