#pragma once

#include <cstdint>
#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "foundation/timers/timer.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"

namespace TheGame::Scripts::Controller::Components {

/// The level's running data, on the controller entity.
struct ControllerComp : Nuvak::Ecs::IComponent {
  /// The level's base money; the coin plan starts from it.
  std::int32_t levelMoney = 0;
  /// Seconds the shooters take to walk back in Destruction.
  float shooterMoveDuration = 0.0f;
  /// How far they walk back, along their backward direction.
  float shooterMoveDistance = 0.0f;
  /// The shooter entities in firing order.
  std::vector<Nuvak::Ecs::Entity> shooters;
  /// Speed factor of the camera moving along the spline.
  float camMoveDuration = 0.0f;
  /// The spline control point where the camera's next move ends.
  std::int32_t camStopIx = 0;
  /// The in-game percentage bar; its entity carries PercentageComp.
  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> percentageBar;
  /// The hook template.
  plat::Ref<plat::GameObject> ropePrefab;
  /// Largest graphic scale a hook may reach through the radius upgrade.
  float ropeMaxScale = 0.0f;
  /// Graphic scale added to the hooks per radius upgrade.
  float ropeGrowAmount = 0.0f;
  /// Volume change per second of the demolition sounds.
  float soundVolumeMultiplier = 0.0f;
  /// Ceiling of the demolition sound volume, from the building's sounds.
  float baseVolume = 0.0f;
  /// Coin multiplier of a won level.
  float currencyWinMultiplier = 0.0f;
  /// Seconds between coin sounds at the level end.
  float coinSoundDelay = 0.0f;
  /// Broken fragments, filled at the level end.
  std::vector<plat::Ref<plat::Transform>> brokenShards;
  bool isWin = false;
  std::int32_t spawnCoinCount = 0;
  std::int32_t coinValue = 0;
  std::int32_t coinEarned = 0;
  NuvakLib::Utils::Timer coinSoundTimer;
  /// The shooter that fired before the active one.
  Nuvak::Ecs::Entity oldShooter;
  Nuvak::Ecs::Entity activeShooter;
  /// Index of activeShooter in shooters.
  std::int32_t shooterIx = 0;
  /// The percentage the feedback system saw one frame earlier.
  std::int32_t oldDestructionPercentage = 0;
  /// 0 to 100.
  std::int32_t destructionPercentage = 0;
  /// Hooks per shooter, from the hook upgrade.
  std::int32_t hookCount = 0;
  /// Radius within which an anchored hook catches fragments, from the radius upgrade.
  float destructionRadius = 0.0f;
  /// Coin multiplier from the income upgrade.
  float incomeMultiplier = 0.0f;
  /// Taps may fire (the first-level tutorial clears and sets it).
  bool tutorialClickPermit = false;

  template <class V>
  void fields(V& v) {
    v("levelMoney", levelMoney);
    v("shooterMoveDuration", shooterMoveDuration);
    v("shooterMoveDistance", shooterMoveDistance);
    v("camMoveDuration", camMoveDuration);
    v("percentageBar", percentageBar);
    v("ropePrefab", ropePrefab);
    v("ropeMaxScale", ropeMaxScale);
    v("ropeGrowAmount", ropeGrowAmount);
    v("soundVolumeMultiplier", soundVolumeMultiplier);
    v("currencyWinMultiplier", currencyWinMultiplier);
    v("coinSoundDelay", coinSoundDelay);
  }
};

}  // namespace TheGame::Scripts::Controller::Components
