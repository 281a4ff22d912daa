/*
 * Moves each shooter along a straight line by its own timer and drives its two animators
 * alongside. The position is computed afresh from the start and end points every frame, so no
 * error builds up. Removing ShooterMovementComp takes the shooter out of the filter and ends its
 * walk.
 */
#include "game/anchoring/shooter_movement_system.hpp"

#include "ecs/d_time.hpp"
#include "ecs/world.hpp"
#include "game/camera/camera_moving.hpp"
#include "game/shooter/model_animator.hpp"
#include "platform/math/mathf.hpp"
#include "shell/constants/animation_constants.hpp"

namespace TheGame::Scripts {

using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::TransformComp;

void ShooterMovementSystem::Update() {
  if (levelSettings->skipped) return;
  if (CameraMoving(*levelSettings)) return;
  shooterFilter.ForEach([](Entity shooter, TransformComp& transformComp, ShooterMovementComp& mc) {
    plat::Animator& character = ModelAnimator(mc.characterModel);
    plat::Animator& gun = ModelAnimator(mc.gunModel);
    // One model lagging behind is enough to set the bool on both again.
    if (!InState(character, AnimationConstants::Character_pullLoop_State()) ||
        !InState(gun, AnimationConstants::Gun_pullLoop_State())) {
      character.setBool(AnimationConstants::isPull_Bool(), true);
      gun.setBool(AnimationConstants::isPull_Bool(), true);
    }

    mc.moveTimer.Update(Nuvak::Ecs::DTime::deltaTime);
    // Clamped so that a long frame cannot overshoot: a normalized time of 1.2 becomes 1, which
    // puts the shooter exactly on its end point.
    const float t = plat::Mathf::clamp01(mc.moveTimer.NormalizedTime());
    const plat::Vector3 position = mc.startPos + (mc.endPos - mc.startPos) * t;
    transformComp.transform->setPosition(position);

    // On a walk of length 10 this is met once t passes 0.99, slightly before the timer runs out.
    if (plat::Vector3::distance(position, mc.endPos) < ArrivalDistance) {
      shooter.RemoveComponent<ShooterMovementComp>();
      character.crossFade(AnimationConstants::Character_Idle_State(), IdleCrossFade);
      gun.crossFade(AnimationConstants::Gun_Idle_State(), IdleCrossFade);
    }
  });
}

}  // namespace TheGame::Scripts
