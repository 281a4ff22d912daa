/*
 * Filters a press through a chain of tests and, if it passes them all, leaves a hit and a mark on
 * the active shooter for RopeInitializeSystem. A press that fails a test is dropped, not kept for
 * a later frame.
 */
#include "game/shooter/shooter_idle_system.hpp"

#include <cstddef>

#include "ecs/world.hpp"
#include "game/camera/camera_moving.hpp"
#include "game/level/destructable_mask.hpp"
#include "game/shooter/model_animator.hpp"
#include "game/shooter/prepare_rope_tag.hpp"
#include "game/shooter/rope_reload_comp.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "platform/physics/physics.hpp"
#include "shell/constants/animation_constants.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Nuvak::NuvakEcsYondraIntegration::Input::InputListenerComp;

void ShooterIdleSystem::Update() {
  if (levelSettings->skipped) return;
  shooterFilter.ForEach([this](ControllerComp& c, InputListenerComp& listener) {
    const Nuvak::Ecs::Entity shooter = c.activeShooter;
    if (!c.tutorialClickPermit || !listener.input.isFingerDownThisFrameNoUI()) return;
    // A level without shooters has nobody to fire.
    if (!shooter.IsAlive() || shooter.HasComponent<RopeReloadComp>()) return;
    if (CameraMoving(*levelSettings)) return;

    plat::RaycastHit hit;
    if (!plat::Physics::raycast(listener.input.InputRay(), hit, plat::Physics::infinity, DestructableMask()))
      return;
    auto& sc = shooter.GetComponent<ShooterComp>();
    // A model still fading back to idle does not count as idle, so a tap during the blend is
    // ignored.
    if (!InState(ModelAnimator(sc.characterModel), AnimationConstants::Character_Idle_State()) ||
        !InState(ModelAnimator(sc.gunModel), AnimationConstants::Gun_Idle_State()))
      return;
    // Equality is enough, because firing raises ropeIx by one at a time; this also keeps
    // RopeInitializeSystem from being asked for a hook past the end.
    if (static_cast<std::size_t>(sc.ropeIx) == sc.ropes.size()) return;

    // The hit is stored with the mark because the firing aims at ropeHit without casting again.
    sc.ropeHit = hit;
    shooter.AddTag<PrepareRopeTag>();
  });
}

}  // namespace TheGame::Scripts
