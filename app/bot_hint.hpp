#pragma once
// An authoring hint for the autoplay bot: marks a UI element that a player
// would press, and what pressing it means. The game ignores it. The bot taps the
// element's centre, and only while that tap would reach an interactable button
// on the element or above it, so a hint can sit on a button or on a part of it
// that is shown only when the press makes sense (the "can pay" badge of an
// upgrade card).
//
//   {"type": "BotHint", "action": "claim"}

#include <span>
#include <string_view>

#include "platform/core/component.hpp"

namespace app {

enum class BotAction { Start, Continue, Claim, Restart, Skip, Upgrade };
/// "start", "continue", "claim", "restart", "skip", "upgrade".
std::span<const std::string_view> fieldEnumNames(BotAction);

class BotHint final : public plat::Component {
 public:
  BotHint() = default;
  BotHint(const BotHint&) = default;

  BotAction action = BotAction::Continue;

  template <class V>
  void fields(V& v) {
    v("action", action);
  }
};

}  // namespace app
