/*
 * Decides when the collapsing building has come to rest and then fixes the payout. Update starts
 * the DetectStop routine once, guarded by detectStop; the routine compares each fragment with
 * fragmentOldPositions over as many frames as it needs. When one pass stays under all three
 * limits, LevelEnd plans the coins for the controllers and asks for the next state.
 */
#include "game/level_end/level_end_permit_system.hpp"

#include <algorithm>
#include <cstddef>

#include "base/log.hpp"
#include "ecs/system_manager.hpp"
#include "foundation/extensions/camera_extensions.hpp"
#include "game/level/level_controller.hpp"
#include "game/level_end/detail/coin_plan.hpp"
#include "game/shooter/shooter_movement_comp.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using plat::Vector3;

void LevelEndPermitSystem::Update() {
  if (!levelSettings->building || !levelSettings->camEntity) return;
  controllerFilter.ForEach([this](ControllerComp& c) {
    if (!detectStop) return;
    // The last shooter must be the current one and must have lost its movement component; with 3
    // shooters, shooterIx has to be 2.
    if (c.shooterIx != static_cast<std::int32_t>(c.shooters.size()) - 1) return;
    if (c.activeShooter.HasComponent<ShooterMovementComp>()) return;
    // Cleared before the routine starts, so neither a second controller in this loop nor a later
    // frame can start another one over the same fragmentOldPositions.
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
  // Lets time pass between the recorded positions and the first pass, which would otherwise
  // measure movement against positions taken a moment before.
  co_yield nullptr;

  while (true) {
    float meanDeltaMovement = 0.0f;
    float maxDeltaMovement = 0.0f;
    float maxSpeed = 0.0f;
    const plat::Ref<plat::Camera> cam = MainCamera();
    for (std::size_t i = 0; i < count; ++i) {
      // Resolved again for each fragment because the camera or a fragment may be destroyed during
      // a pause.
      const plat::Camera* camera = cam.get();
      const plat::Transform* t = fragmentTransforms[i].get();
      if (camera == nullptr || t == nullptr) continue;
      const Vector3 position = t->position();
      // A fragment out of view keeps its old position, so when it returns its movement covers the
      // whole time since it was last counted.
      if (!NuvakLib::CameraExtensions::NuvContainsPoint(*camera, position.xy())) continue;
      const float movement = Vector3::distance(position, fragmentOldPositions[i]);
      fragmentOldPositions[i] = position;
      meanDeltaMovement += movement;
      maxDeltaMovement = std::max(maxDeltaMovement, movement);
      if (!bodies[i]) bodies[i] = t->gameObject().getComponent<plat::Rigidbody>();
      if (const plat::Rigidbody* body = bodies[i].get())
        maxSpeed = std::max(maxSpeed, body->velocity().magnitude());
      // With 120 fragments all in view, a pass pauses here after indices 0, 50 and 100; a skipped
      // fragment never reaches this line.
      if (i % FragmentsPerStep == 0) co_yield nullptr;
    }
    // No fragment at all: nothing can move, so the building rests.
    if (count > 0) meanDeltaMovement /= static_cast<float>(count);
    const bool atRest = meanDeltaMovement < MaxMeanDeltaMovement && maxDeltaMovement < MaxDeltaMovement &&
                        maxSpeed < MaxSpeed;
    // Needed even with the pauses above: a pass that counted no multiple of 50 would otherwise
    // repeat within the same frame while fragments still move.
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

// The percentage is raised from 0 to 1 before PlanCoins reads the controller. The sound timer is
// completed in advance so that the first coin need not wait out a full delay.
void LevelEndPermitSystem::PlanLevelEnd(ControllerComp& c) const {
  if (c.destructionPercentage == 0) c.destructionPercentage = 1;
  detail::PlanCoins(*world, c, *levelSettings, *prefabReferences, !levelSettings->disableCoin);
  c.coinSoundTimer.ForceComplete();
  manager->newState = LevelController::States::LevelEndTransition;
}

}  // namespace TheGame::Scripts
