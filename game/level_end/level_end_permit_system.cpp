#include "game/level_end/level_end_permit_system.hpp"

#include <algorithm>
#include <cstddef>

#include "base/log.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/system_manager.hpp"
#include "foundation/extensions/camera_extensions.hpp"
#include "game/level/level_controller.hpp"
#include "game/level_end/detail/spawn_coin.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "game/shooter/shooter_movement_comp.hpp"
#include "platform/core/ref.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/math/mathf.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;
using plat::Vector3;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

void LevelEndPermitSystem::Update() {
  if (!levelSettings->building || !levelSettings->camEntity) return;
  controllerFilter.ForEach([this](ControllerComp& c) {
    if (!detectStop) return;
    if (c.shooterIx != static_cast<std::int32_t>(c.shooters.size()) - 1) return;
    if (c.activeShooter.HasComponent<ShooterMovementComp>()) return;
    detectStop = false;
    base::Log::info("Detect Stop");
    StartCoroutine(DetectStop());
  });
}

base::Enumerator LevelEndPermitSystem::DetectStop() {
  // A copy: the routine outlives any one frame's view of the level's list.
  const std::vector<plat::Ref<plat::Transform>> fragmentTransforms = levelState->fragments;
  const std::size_t count = fragmentTransforms.size();
  fragmentOldPositions.assign(count, Vector3::zero());
  for (std::size_t k = 0; k < count; ++k)
    if (const plat::Transform* t = fragmentTransforms[k].get()) fragmentOldPositions[k] = t->position();
  // A fragment keeps its body until the body is destroyed, so a found one is looked up only once.
  std::vector<plat::Ref<plat::Rigidbody>> bodies(count);
  co_yield nullptr;

  while (true) {
    float meanDeltaMovement = 0.0f;
    float maxDeltaMovement = 0.0f;
    float maxSpeed = 0.0f;
    const plat::Ref<plat::Camera> cam = MainCamera();
    for (std::size_t i = 0; i < count; ++i) {
      const plat::Camera* camera = cam.get();
      const plat::Transform* t = fragmentTransforms[i].get();
      if (camera == nullptr || t == nullptr) continue;
      const Vector3 position = t->position();
      if (!NuvakLib::CameraExtensions::NuvContainsPoint(*camera, position.xy())) continue;
      const float movement = Vector3::distance(position, fragmentOldPositions[i]);
      fragmentOldPositions[i] = position;
      meanDeltaMovement += movement;
      maxDeltaMovement = std::max(maxDeltaMovement, movement);
      if (!bodies[i]) bodies[i] = t->gameObject().getComponent<plat::Rigidbody>();
      if (const plat::Rigidbody* body = bodies[i].get())
        maxSpeed = std::max(maxSpeed, body->velocity().magnitude());
      if (i % FragmentsPerStep == 0) co_yield nullptr;
    }
    // No fragment at all: nothing can move, so the building rests.
    if (count > 0) meanDeltaMovement /= static_cast<float>(count);
    const bool atRest = meanDeltaMovement < MaxMeanDeltaMovement && maxDeltaMovement < MaxDeltaMovement &&
                        maxSpeed < MaxSpeed;
    co_yield nullptr;
    if (atRest) break;
  }
  base::Log::info("LEVEL END");
  LevelEnd();
}

plat::Camera* LevelEndPermitSystem::MainCamera() const {
  const auto* camEntity = levelSettings->camEntity.get();
  return camEntity != nullptr ? camEntity->getComponent<plat::Camera>() : nullptr;
}

void LevelEndPermitSystem::LevelEnd() {
  controllerFilter.ForEach([this](ControllerComp& c) { PlanLevelEnd(c); });
}

void LevelEndPermitSystem::PlanLevelEnd(ControllerComp& c) const {
  if (c.destructionPercentage == 0) c.destructionPercentage = 1;
  const std::int32_t p = c.destructionPercentage;
  const std::int32_t x =
      plat::Mathf::ceilToInt(c.incomeMultiplier * (static_cast<float>(p * c.levelMoney) / 100.0f));
  const bool isWin = p >= levelSettings->completePercentage;
  c.coinEarned = isWin ? plat::Mathf::ceilToInt(c.currencyWinMultiplier *
                                                static_cast<float>(levelSettings->levelBonus * x))
                       : levelSettings->levelBonus * x;

  for (const Entity shooter : c.shooters)
    for (const Entity hook : shooter.GetComponent<ShooterComp>().ropes)
      if (auto* collider = EntityExtensions::GetGameObject(hook).getComponent<plat::Collider>())
        collider->setIsTrigger(false);

  const plat::DemolitionConnectivity& building = *levelSettings->building;
  for (const plat::Ref<plat::DemolitionRigid>& rigid : building.rigidList)
    if (rigid && rigid->activation.activated) c.brokenShards.emplace_back(&rigid->transform());

  c.isWin = isWin;
  c.spawnCoinCount = isWin ? p : plat::Mathf::truncToInt(static_cast<float>(p) * 0.5f);
  if (c.spawnCoinCount == 0) {
    c.spawnCoinCount = 1;
    c.coinValue = c.coinEarned;
  } else {
    const std::int32_t remainder = c.coinEarned % c.spawnCoinCount;
    if (remainder != 0 && !levelSettings->disableCoin) {
      detail::SpawnCoin(*world, *prefabReferences->coinEntity, c, building, remainder);
      c.coinValue = (c.coinEarned - remainder) / c.spawnCoinCount;
    } else {
      c.coinValue = c.coinEarned / c.spawnCoinCount;
    }
  }

  const auto* rootRigid = building.getComponent<plat::DemolitionRigid>();
  if (rootRigid != nullptr && rootRigid->sound) plat::DemolitionSound::playingSources().clear();

  c.coinSoundTimer.ForceComplete();
  manager->newState = LevelController::States::LevelEndTransition;
}

}  // namespace TheGame::Scripts
