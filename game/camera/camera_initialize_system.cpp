/*
 * Answers a request tag on the controller with one camera move: the stop's distance is measured on
 * the spline, handed to the camera entity and used up there by CameraMovementSystem. The stop
 * index on the controller carries over from move to move, so each run leaves it ready for the
 * next.
 */
#include "game/camera/camera_initialize_system.hpp"

#include "ecs/world.hpp"
#include "game/camera/camera_movement_comp.hpp"
#include "game/shooter/model_animator.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "shell/constants/animation_constants.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;

void CameraInitializeSystem::Update() {
  if (levelSettings->skipped) return;
  controllerFilter.ForEach([this](Entity controller, ControllerComp& c) {
    controller.RemoveTag<CameraInitializeTag>();

    NuvakPlugins::Spline::BezierSpline& spline = *levelSettings->camSpline;
    const plat::Vector3 target = spline.transform().transformPoint(spline.GetControlPointLocal(c.camStopIx));
    const float distance = spline.GetClosestPoint(target).currentDistance;

    CameraMovementComp move;
    move.spline = levelSettings->camSpline;
    move.remainingDistance = distance;
    move.speed = c.camMoveDuration;
    levelSettings->camEntity->entity.AddComponent(move);

    // Equality is tested, so steps of 3 must land exactly on the last point: with 7 points, a move
    // to 3 sets 6, and a move to 6 keeps it and turns the shooters.
    if (c.camStopIx != spline.ControlPointCount() - 1) {
      c.camStopIx += StopSpacing;
      return;
    }
    for (const Entity shooter : c.shooters) {
      const ShooterComp& sc = shooter.GetComponent<ShooterComp>();
      ModelAnimator(sc.characterModel).crossFade(AnimationConstants::Character_Turn_State(), TurnCrossFade);
      ModelAnimator(sc.gunModel).crossFade(AnimationConstants::Gun_Turn_State(), TurnCrossFade);
    }
  });
}

}  // namespace TheGame::Scripts
