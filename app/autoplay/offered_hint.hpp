#pragma once
// The bot's look at the UI: the hinted elements a player could press now.

#include <vector>

#include "app/bot_hint.hpp"
#include "platform/math/vector2.hpp"

namespace app {

struct OfferedHint {
  BotAction action;
  /// The element's centre in screen pixels (origin bottom left).
  plat::Vector2 point;
};

/// Every BotHint, in creation order, on an active UI element whose centre lies
/// on the screen and where a press would reach an interactable button that is
/// the element or one of its ancestors (so a hint covered by another popup, or
/// on a button that is off, is not offered). None without a UI event system.
std::vector<OfferedHint> offeredHints();

}  // namespace app
