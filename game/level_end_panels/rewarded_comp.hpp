#pragma once

#include <cstdint>

#include "bridge/authoring/game_object_entity.hpp"
#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "foundation/timers/timer.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace TheGame::Scripts {

/// The level-complete popup's coin-multiplier panel.
struct RewardedComp : Nuvak::Ecs::IComponent {
  Nuvak::Ecs::Entity controller;
  plat::Ref<plat::Animator> arrowAnimator;
  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> multiplierBtnEntity;
  /// The swinging arrow and its track.
  plat::Ref<plat::RectTransform> arrow;
  plat::Ref<plat::RectTransform> arrowContainer;
  /// The multiplier under the arrow.
  std::int32_t multiplier = 0;
  /// Delay before the plain-coins button is shown.
  NuvakLib::Utils::Timer continueButtonTimer;
  float continueBtnDuration = 0.0f;
  plat::Ref<plat::Text> multiplierBtnTxt;
  plat::Ref<plat::Text> multiplierBtnCoinCountTxt;
  plat::Ref<plat::Text> coinCountTxt;
  /// The plain-coins button.
  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> coinCountBtn;

  /// The authored fields; RewardedSerialized sets the rest.
  template <class V>
  void fields(V& v) {
    v("arrowAnimator", arrowAnimator);
    v("multiplierBtnEntity", multiplierBtnEntity);
    v("arrow", arrow);
    v("arrowContainer", arrowContainer);
    v("continueBtnDuration", continueBtnDuration);
    v("multiplierBtnTxt", multiplierBtnTxt);
    v("multiplierBtnCoinCountTxt", multiplierBtnCoinCountTxt);
    v("coinCountTxt", coinCountTxt);
    v("coinCountBtn", coinCountBtn);
  }
};

}  // namespace TheGame::Scripts
