/*
 * Guards the easing lookup for all kinds, both when fields are visited and when a tween is built.
 */
#include "bridge/tween/authored/tween_data.hpp"

#include <string>

#include "base/log.hpp"

namespace Nuvak::Tween {

void TweenData::CheckEasing(Easing::EaseEnum& easing, std::string_view kind) {
  if (Easing::GetEasingFunction(easing)) return;
  base::Log::error(std::string(kind) + ": easing " + std::to_string(static_cast<int>(easing)) +
                   " names no curve; Linear is used");
  easing = Easing::EaseEnum::Linear;
}

Easing::EasingFunction TweenData::CurveOf(Easing::EaseEnum easing, std::string_view kind) {
  // Corrects the local copy, so a bad value set in code stays in the data and is logged on each
  // call.
  CheckEasing(easing, kind);
  return Easing::GetEasingFunction(easing);
}

}  // namespace Nuvak::Tween
