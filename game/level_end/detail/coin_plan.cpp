/*
 * Turns the final destruction percentage into a payout: the total earned, the number of coins and
 * the value of each, all left in the controller component for the later spawning. The fragments
 * have to be collected before the division, because the remainder coin may be spawned at once and
 * takes its place from that list.
 */
#include "game/level_end/detail/coin_plan.hpp"

#include <cstdint>

#include "bridge/extensions/entity_extensions.hpp"
#include "game/level_end/detail/spawn_coin.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "platform/core/ref.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/math/mathf.hpp"
#include "platform/physics/collider.hpp"

namespace TheGame::Scripts::detail {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

void PlanCoins(Nuvak::Ecs::World& world, ControllerComp& c, const LevelSettings& settings,
               const PrefabReferences& prefabs, bool remainderCoin) {
  const std::int32_t p = c.destructionPercentage;
  // With p = 80, levelMoney = 50 and an income multiplier of 1.5, x is 60. At a completePercentage
  // of 75 that wins, so a win multiplier of 2 and a bonus of 1 earn 120.
  const std::int32_t x =
      plat::Mathf::ceilToInt(c.incomeMultiplier * (static_cast<float>(p * c.levelMoney) / 100.0f));
  const bool isWin = p >= settings.completePercentage;
  c.coinEarned =
      isWin ? plat::Mathf::ceilToInt(c.currencyWinMultiplier * static_cast<float>(settings.levelBonus * x))
            : settings.levelBonus * x;

  for (const Entity shooter : c.shooters)
    for (const Entity hook : shooter.GetComponent<ShooterComp>().ropes)
      if (auto* collider = EntityExtensions::GetGameObject(hook).getComponent<plat::Collider>())
        collider->setIsTrigger(false);

  const plat::DemolitionConnectivity& building = *settings.building;
  for (const plat::Ref<plat::DemolitionRigid>& rigid : building.rigidList)
    if (rigid && rigid->activation.activated) c.brokenShards.emplace_back(&rigid->transform());

  c.isWin = isWin;
  c.spawnCoinCount = isWin ? p : plat::Mathf::truncToInt(static_cast<float>(p) * 0.5f);
  // A loss at 1 percent truncates to 0 coins; setting 1 here also keeps the divisions below from
  // dividing by zero.
  if (c.spawnCoinCount == 0) {
    c.spawnCoinCount = 1;
    c.coinValue = c.coinEarned;
  } else {
    const std::int32_t remainder = c.coinEarned % c.spawnCoinCount;
    // For 120 earned over 80 coins the remainder is 40: either one extra coin of 40 is spawned, or
    // the 40 is dropped. The planned coins are worth 1 each both ways.
    if (remainder != 0 && remainderCoin) {
      SpawnCoin(world, *prefabs.coinEntity, c, building, remainder);
      c.coinValue = (c.coinEarned - remainder) / c.spawnCoinCount;
    } else {
      c.coinValue = c.coinEarned / c.spawnCoinCount;
    }
  }

  const auto* rootRigid = building.getComponent<plat::DemolitionRigid>();
  if (rootRigid != nullptr && rootRigid->sound) plat::DemolitionSound::playingSources().clear();
}

}  // namespace TheGame::Scripts::detail
