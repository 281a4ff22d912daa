#pragma once

#include "ecs/i_component.hpp"
#include "foundation/timers/timer.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_text_mesh.hpp"

namespace TheGame::Scripts {

/// A percentage bar: the in-game one and the one of each level-end popup.
struct PercentageComp : Nuvak::Ecs::IComponent {
  /// The bar fills in 1 s.
  NuvakLib::Utils::Timer fillTimer;
  /// 3 s of gate time when the skip button is on offer.
  NuvakLib::Utils::Timer skipButtonTimer;
  /// The image whose fill amount is the bar.
  plat::Ref<plat::Image> percentageBar;
  /// The goal marker.
  plat::Ref<plat::Image> percentageBarIcon;
  plat::Ref<plat::UiTextMesh> levelNo;

  template <class V>
  void fields(V& v) {
    v("percentageBar", percentageBar);
    v("percentageBarIcon", percentageBarIcon);
    v("levelNo", levelNo);
  }
};

}  // namespace TheGame::Scripts
