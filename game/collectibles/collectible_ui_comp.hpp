/*
 * Plain data for the on-screen currency counter, joining authored references and the pulse length
 * with a running number and timer.
 */
#pragma once

#include <cstdint>

#include "ecs/i_component.hpp"
#include "foundation/timers/timer.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace TheGame::Scripts {

/// The currency counter.
struct CollectibleUIComp : Nuvak::Ecs::IComponent {
  plat::Ref<plat::RectTransform> collectibleIconRectTransform;
  plat::Ref<plat::RectTransform> textRectTransform;
  plat::Ref<plat::Text> collectibleText;
  /// Seconds of the pulse.
  float scaleEffectDuration = 0.0f;
  /// The number shown.
  std::int32_t nCurrentCollected = 0;
  NuvakLib::Utils::Timer scaleEffectTimer;

  // Visits the authored members; the number shown and the pulse timer are run-time state and stay
  // out, so a visitor neither reads nor writes them.
  template <class V>
  void fields(V& v) {
    v("collectibleIconRectTransform", collectibleIconRectTransform);
    v("textRectTransform", textRectTransform);
    v("collectibleText", collectibleText);
    v("scaleEffectDuration", scaleEffectDuration);
  }
};

}  // namespace TheGame::Scripts
