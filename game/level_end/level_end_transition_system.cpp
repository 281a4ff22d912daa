/*
 * Pays out the planned coins frame by frame and then sends the level's result by way of an
 * interstitial. The controller's spawnCoinCount drives it: nonzero means a payout is pending, and
 * reaching zero triggers the result exactly once.
 */
#include "game/level_end/level_end_transition_system.hpp"

#include "game/level_end/detail/spawn_coin.hpp"
#include "game/level_end/level_complete_event.hpp"
#include "game/level_end/level_failed_event.hpp"
#include "shell/ads/ad_service.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Services::Ads::AdService;

void LevelEndTransitionSystem::Update() {
  if (!levelSettings->building) return;
  controllerFilter.ForEach([this](ControllerComp& c) {
    if (c.spawnCoinCount == 0) return;
    if (levelSettings->disableCoin) {
      // Zeroed so that the next frame does not ask for the interstitial again.
      c.spawnCoinCount = 0;
      c.percentageBar->gameObject().setActive(false);
      ShowInterThenSendResult(c.isWin, 0.0f);
      return;
    }
    PayOut(c);
  });
}

void LevelEndTransitionSystem::PayOut(ControllerComp& c) {
  detail::SpawnPayoutCoin(*world, *prefabReferences->coinEntity, c, *levelSettings->building);
  // With a count of 3, two frames return here and the third goes on to the result.
  if (--c.spawnCoinCount != 0) return;
  c.percentageBar->gameObject().setActive(false);
  // Updated before the interstitial is requested, since the callback reads failCount when it fills
  // in the failed event.
  if (c.isWin)
    PlayerData::failCount = 0;
  else
    PlayerData::failCount += 1;
  ShowInterThenSendResult(c.isWin, c.isWin ? CompletePopupDelay : FailedPopupDelay);
}

void LevelEndTransitionSystem::ShowInterThenSendResult(bool isWin, float delay) {
  // The callback holds only a weak pointer and copied values; self_ dies with the system, so lock
  // then yields null.
  const std::weak_ptr<LevelEndTransitionSystem*> self = self_;
  AdService::ShowInter(
      [self, isWin, delay] {
        const std::shared_ptr<LevelEndTransitionSystem*> alive = self.lock();
        if (!alive) return;
        if (isWin) {
          LevelCompleteEvent e;
          e.delay = delay;
          (*alive)->SendEvent(e);
        } else {
          LevelFailedEvent e;
          e.failCount = PlayerData::failCount;
          e.delay = delay;
          (*alive)->SendEvent(e);
        }
      },
      isWin ? AdService::InterType::Win : AdService::InterType::Fail);
}

}  // namespace TheGame::Scripts
