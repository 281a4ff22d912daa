// UpgradeSystem's half that drives the level-end popups: the bar, the restart
// and skip buttons, and the coin-multiplier panel.

#include <cstdint>
#include <string>

#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/d_time.hpp"
#include "ecs/world.hpp"
#include "game/level_end_panels/arrow_multiplier.hpp"
#include "game/upgrades/upgrade_system.hpp"
#include "platform/math/color.hpp"
#include "platform/math/mathf.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/ads/ad_service.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;
using Services::Ads::AdService;

namespace {

// The colour follows the fill drawn so far, not the final result: a bar that ends above the goal
// can start in the first colour and changes once it reaches the goal.
const plat::Color BelowGoal{255.0f / 255.0f, 74.0f / 255.0f, 74.0f / 255.0f, 1.0f};
const plat::Color FromGoal{83.0f / 255.0f, 237.0f / 255.0f, 32.0f / 255.0f, 1.0f};

// The alive test has to come first, because the tag is read from the entity itself; a destroyed
// button simply counts as not clicked.
bool Clicked(Entity button) { return button.IsAlive() && button.HasTag<UpgradeSystem::ButtonClickedTag>(); }
bool Clicked(const plat::Ref<GameObjectEntity>& button) { return button && Clicked(button->entity); }

// The component of a linked entity, else null.
template <class T>
T* ComponentOf(Entity e) {
  return e.IsAlive() && e.HasComponent<T>() ? &e.GetComponent<T>() : nullptr;
}

// More than two losses in a row: the bar's gate is the skip button's 3 s.
NuvakLib::Utils::Timer& GateTimer(PercentageComp& bar) {
  return PlayerData::failCount > 2 ? bar.skipButtonTimer : bar.fillTimer;
}

}  // namespace

// Runs once per tagging: the tag comes off even when there is no bar to mark, so a missing bar is
// not tried again on the next pass.
void UpgradeSystem::UpdateData(Entity entity, LevelEndComp& levelEnd) {
  if (const PercentageComp* bar = ComponentOf<PercentageComp>(levelEnd.percentageEntity))
    PlaceGoalMarker(*bar);
  entity.RemoveTag<UpdateDataTag>();
}

// Without a live controller only the level number is refreshed. The bar is driven until its gate
// timer is done, so the call in which the gate finishes is also the last one, and the fill stays
// where that call left it.
void UpgradeSystem::UpdateUI(Entity, LevelEndComp& levelEnd) {
  if (levelEnd.levelNo) levelEnd.levelNo->setText(std::to_string(CustomSceneManager::currentLevel));
  ControllerComp* controller = ComponentOf<ControllerComp>(levelEnd.controller);
  if (controller == nullptr) return;
  if (PercentageComp* bar = ComponentOf<PercentageComp>(levelEnd.percentageEntity))
    if (!GateTimer(*bar).Done()) CheckPercentageBarFilled(levelEnd, *bar, *controller);

  if (!Clicked(levelEnd.levelSkipBtn) || levelState->levelExitStarted) return;
  // Copied now because the callback may run much later, when the controller component need not
  // exist any more.
  const std::int32_t coins = controller->coinEarned;
  AdService::ShowRewarded(guard.Guard([this, coins](bool watched) {
    // The exit flag is tested again here: another button may have started leaving the level while
    // the ad was showing.
    if (!watched || levelState->levelExitStarted) return;
    // A count of 0 also puts GateTimer back on the fill timer.
    PlayerData::failCount = 0;
    PayAndLoadNextLevel(coins);
  }),
                          "skip");
}

// Both timers advance here, whichever of them is the gate. The restart button appears in the call
// that completes the gate, and only after a loss.
void UpgradeSystem::CheckPercentageBarFilled(LevelEndComp& levelEnd, PercentageComp& bar,
                                             ControllerComp& controller) {
  PlaceGoalMarker(bar);
  const float dt = Nuvak::Ecs::DTime::deltaTime;
  bar.fillTimer.Update(dt);
  // The timer's progress scales the destruction reached. With 80 destroyed and a goal of 60, half
  // time gives 0.5 * 80 / 100 = 0.4, still below the goal; at 0.9 the fill is 0.72 and the colour
  // changes.
  const float fill = plat::Mathf::clamp01(bar.fillTimer.NormalizedTime()) *
                     static_cast<float>(controller.destructionPercentage) / 100.0f;
  if (bar.percentageBar) {
    bar.percentageBar->setFillAmount(fill);
    bar.percentageBar->setColor(
        fill * 100.0f < static_cast<float>(levelSettings->completePercentage) ? BelowGoal : FromGoal);
  }
  bar.skipButtonTimer.Update(dt);
  if (GateTimer(bar).Done() && !controller.isWin && levelEnd.restartBtn.IsAlive())
    Nuvak::NuvakEcsYondraIntegration::EntityExtensions::GetGameObject(levelEnd.restartBtn).setActive(true);
}

// The click is read once at the top, so the arrow is stopped, the multiplier taken and the ad
// requested in the same call.
void UpgradeSystem::PlayMultiplier(Entity, RewardedComp& rewarded) {
  const ControllerComp* controller = ComponentOf<ControllerComp>(rewarded.controller);
  if (controller == nullptr) return;
  const bool multiplierClicked = Clicked(rewarded.multiplierBtnEntity);
  if (multiplierClicked && rewarded.arrowAnimator) rewarded.arrowAnimator->setEnabled(false);

  // The arrow's offset is divided by half the container's width: in a container 400 wide, x = -100
  // gives -0.5. If either object is missing, the previous multiplier stays.
  if (rewarded.arrow && rewarded.arrowContainer)
    rewarded.multiplier = ArrowMultiplier(rewarded.arrow->anchoredPosition().x /
                                          (rewarded.arrowContainer->rect().width * 0.5f));
  const std::int32_t coins = controller->coinEarned;
  if (rewarded.multiplierBtnTxt)
    rewarded.multiplierBtnTxt->setText("x" + std::to_string(rewarded.multiplier));
  if (rewarded.multiplierBtnCoinCountTxt)
    rewarded.multiplierBtnCoinCountTxt->setText(
        std::to_string(static_cast<std::int64_t>(rewarded.multiplier) * coins));
  if (rewarded.coinCountTxt) rewarded.coinCountTxt->setText(std::to_string(coins));

  if (multiplierClicked && !levelState->levelExitStarted) {
    // Fixed at the click, since later calls write rewarded.multiplier again while the ad is up.
    const std::int32_t multiplier = rewarded.multiplier;
    AdService::ShowRewarded(guard.Guard([this, multiplier, coins](bool watched) {
      // An ad not watched to the end leaves the exit flag unset, so the plain coin button can
      // still finish the level.
      if (!watched || levelState->levelExitStarted) return;
      levelState->nCollectedCurrency = multiplier * coins;
      PayAndLoadNextLevel(levelState->nCollectedCurrency);
    }),
                            "level_end_multiplier");
  }

  if (rewarded.continueButtonTimer.Update(Nuvak::Ecs::DTime::deltaTime) && rewarded.coinCountBtn)
    rewarded.coinCountBtn->gameObject().setActive(true);

  if (Clicked(rewarded.coinCountBtn) && !levelState->levelExitStarted) {
    // The interstitial always ends in its callback: the level is left from here on.
    levelState->levelExitStarted = true;
    AdService::ShowInter(guard.Guard([this, coins] { PayAndLoadNextLevel(coins); }),
                         AdService::InterType::BonusRewardedClosed);
  }
}

// The goal becomes a distance along the bar: goal 60 on a bar 500 wide puts the marker at x = 300,
// with its y kept. The bar update repeats this, so the marker follows a change of width.
void UpgradeSystem::PlaceGoalMarker(const PercentageComp& bar) const {
  if (!bar.percentageBar || !bar.percentageBarIcon) return;
  plat::RectTransform* marker = bar.percentageBarIcon->rectTransform();
  const plat::RectTransform* rect = bar.percentageBar->rectTransform();
  if (marker == nullptr || rect == nullptr) return;
  marker->setAnchoredPosition(
      {static_cast<float>(levelSettings->completePercentage) / 100.0f * rect->rect().width,
       marker->anchoredPosition().y});
}

// Does not test the exit flag itself, so callers must make sure it runs once per level; a second
// call would pay again. The coins are added before the save, and the save comes before the next
// level loads.
void UpgradeSystem::PayAndLoadNextLevel(std::int32_t coins) {
  levelState->levelExitStarted = true;
  PlayerData::SetCurrency(PlayerData::Currency() + coins);
  PlayerData::Save();
  CustomSceneManager::LoadNextLevel();
}

}  // namespace TheGame::Scripts
