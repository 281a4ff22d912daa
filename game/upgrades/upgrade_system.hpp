#pragma once
// Buys upgrades, refreshes the cards and drives the level-end panels; it runs
// in every state. Each frame, in this order: UpdateData over the popups tagged
// for refresh, UpdateUI over every popup, PlayMultiplier over the multiplier
// panels, DoUpgrade over the clicked upgrade buttons, UpdateCard over the
// tagged cards (the tag stays, so a card follows every change of the currency).
//
// An upgrade is at its last level once its level + 1 reaches the max level (or
// passes it, as a saved level may past a shorter remote table); a price is the
// absolute value of the table's (the smallest int counts as the largest).
//
// The level-end panels pay out once per level: the first payout marks
// LevelState::levelExitStarted and every later click of the scene (and an
// advertisement callback arriving after it) does nothing. A callback that
// arrives once the level is gone does nothing either.

#include <memory>

#include "bridge/ui/button_clicked_tag.hpp"
#include "bridge/ui/button_comp.hpp"
#include "ecs/entity.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/callback_guard.hpp"
#include "game/level/level_settings.hpp"
#include "game/level/level_state.hpp"
#include "game/level_end_panels/level_end_comp.hpp"
#include "game/level_end_panels/percentage_comp.hpp"
#include "game/level_end_panels/rewarded_comp.hpp"
#include "game/upgrades/update_data_tag.hpp"
#include "game/upgrades/upgrade_btn_comp.hpp"
#include "game/upgrades/upgrade_card_comp.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/math/vector3.hpp"

namespace TheGame::Scripts {

class UpgradeSystem : public Nuvak::Ecs::System {
 public:
  using ButtonComp = Nuvak::NuvakEcsYondraIntegration::UI::ButtonComp;
  using ButtonClickedTag = Nuvak::NuvakEcsYondraIntegration::UI::ButtonClickedTag;

  Nuvak::Ecs::Filter<LevelEndComp> levelEndPopupFilter;
  Nuvak::Ecs::Filter<LevelEndComp> dataFilter = Nuvak::Ecs::Filter<LevelEndComp>().Tag<UpdateDataTag>();
  Nuvak::Ecs::Filter<RewardedComp> rewardedFilter;
  Nuvak::Ecs::Filter<ButtonComp, UpgradeBtnComp> upgradeBtnFilter =
      Nuvak::Ecs::Filter<ButtonComp, UpgradeBtnComp>().Tag<ButtonClickedTag>();
  Nuvak::Ecs::Filter<UpgradeCardComp> cardFilter = Nuvak::Ecs::Filter<UpgradeCardComp>().Tag<UpdateDataTag>();
  LevelSettings* levelSettings = nullptr;
  LevelState* levelState = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("levelEndPopupFilter", levelEndPopupFilter);
    v("dataFilter", dataFilter);
    v("rewardedFilter", rewardedFilter);
    v("upgradeBtnFilter", upgradeBtnFilter);
    v("cardFilter", cardFilter);
    v("levelSettings", levelSettings);
    v("levelState", levelState);
  }

  void Update() override;
  /// Its level unloads: callbacks still to come do nothing.
  void OnDestroy() override { guard.Release(); }

  /// Buys the next level of the button's card with coins, or offers it for a
  /// rewarded advertisement named after the upgrade when the coins fall short.
  void DoUpgrade(ButtonComp& button, UpgradeBtnComp& upgradeBtn);
  void UpdateCard(Nuvak::Ecs::Entity entity, UpgradeCardComp& card);
  /// A new "One shot audio" object at the position plays the clip once, fully
  /// 2D, and goes after the clip's length (scaled by the time scale, at least 0.01).
  static void PlayClipAtPoint(const std::shared_ptr<plat::AudioClip>& clip, plat::Vector3 position,
                              float volume);

  /// Places a tagged popup's goal marker and drops the tag.
  void UpdateData(Nuvak::Ecs::Entity entity, LevelEndComp& levelEnd);
  /// The popup's level number, bar, restart button and skip button.
  void UpdateUI(Nuvak::Ecs::Entity entity, LevelEndComp& levelEnd);
  /// One step of the bar: the goal marker, the fill over 1 s up to the
  /// percentage, red below the goal and green from it, and on a loss the restart
  /// button once the gate timer is done.
  void CheckPercentageBarFilled(LevelEndComp& levelEnd, PercentageComp& bar,
                                Controller::Components::ControllerComp& controller);
  /// The coin-multiplier panel: the arrow's multiplier, its rewarded advertisement
  /// and the plain claim shown after its delay.
  void PlayMultiplier(Nuvak::Ecs::Entity entity, RewardedComp& rewarded);

 private:
  void PlaceGoalMarker(const PercentageComp& bar) const;
  /// Pays `coins` into the saved currency, saves and loads the next level, once per level.
  void PayAndLoadNextLevel(std::int32_t coins);

  CallbackGuard guard;
};

}  // namespace TheGame::Scripts
