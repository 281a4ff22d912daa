/*
 * Ends a level on a key press and pays its coins out over the following frames. The press plans
 * the coins and tags the controller, which moves it from the first filter to the second; PayOut
 * then counts spawnCoinCount down and reports the result.
 */
#include "game/capture/cpi_level_end.hpp"

#include "ecs/world.hpp"
#include "game/level_end/detail/coin_plan.hpp"
#include "game/level_end/detail/spawn_coin.hpp"
#include "game/level_end/level_complete_event.hpp"
#include "game/level_end/level_failed_event.hpp"
#include "platform/input/input.hpp"

namespace TheGame::Scripts::cpiScripts {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;

void CpiLevelEnd::Update() {
  if (levelSettings->skipped) return;
  if (plat::Input::getKeyDown(EndKey))
    controllerFilter.ForEach([this](Entity controller, ControllerComp& c) {
      Scripts::detail::PlanCoins(*world, c, *levelSettings, *prefabReferences, true);
      c.coinSoundTimer.ForceComplete();
      // The tag also takes the controller out of controllerFilter, so another press cannot plan
      // the coins again during the payout.
      controller.AddTag<CpiTransitionLevelEndTag>();
    });
  controllerTransitionFilter.ForEach([this](ControllerComp& c) {
    // The controller stays tagged after the payout; this test keeps the count from going below 0
    // and the event from being sent twice.
    if (c.spawnCoinCount != 0) PayOut(c);
  });
}

void CpiLevelEnd::PayOut(ControllerComp& c) {
  Scripts::detail::SpawnPayoutCoin(*world, *prefabReferences->coinEntity, c, *levelSettings->building);
  // With 3 coins planned, the count goes 2, 1, 0 over three frames, and the third one also hides
  // the bar and sends the event.
  if (--c.spawnCoinCount != 0) return;
  c.percentageBar->gameObject().setActive(false);
  if (c.isWin) {
    LevelCompleteEvent e;
    e.delay = 0.0f;
    SendEvent(e);
  } else {
    LevelFailedEvent e;
    e.failCount = 0;
    e.delay = 0.0f;
    SendEvent(e);
  }
}

}  // namespace TheGame::Scripts::cpiScripts
