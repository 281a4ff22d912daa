/*
 * Spells BotAction's values as text in the enum's order, so Claim, with value 2, is "claim".
 */
#include "app/bot_hint.hpp"

#include <array>

namespace app {

namespace {
constexpr std::array<std::string_view, 6> kActionNames{"start",   "continue", "claim",
                                                       "restart", "skip",     "upgrade"};
}

std::span<const std::string_view> fieldEnumNames(BotAction) { return kActionNames; }

}  // namespace app
