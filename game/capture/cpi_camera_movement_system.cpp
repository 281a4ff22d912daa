/*
 * Runs a camera move that waits for a key. Start fixes its length and speed from the controller,
 * and Update spends that length frame by frame once the key has gone down. The place on the spline
 * lives in the LevelSettings walker, which CameraMovementSystem advances too, so a move begins
 * wherever the walker was left.
 */
#include "game/capture/cpi_camera_movement_system.hpp"

#include <algorithm>

#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/d_time.hpp"
#include "ecs/world.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/controller/scene_controller.hpp"
#include "platform/input/input.hpp"

namespace TheGame::Scripts::cpiScripts {

using Nuvak::Ecs::Entity;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

void CpiCameraMovementSystem::Start() {
  if (levelSettings->skipped) return;
  cpiCamFilter.ForEach([this](CpiCamComp& k) {
    const Entity controller = SceneControllerEntity("CpiCameraMovementSystem");
    // Without a controller the move keeps its default distance and speed of 0.
    if (controller.IsNull()) return;
    const auto& c = controller.GetComponent<Controller::Components::ControllerComp>();
    const NuvakPlugins::Spline::BezierSpline& spline = *levelSettings->camSpline;
    const plat::Vector3 target = spline.transform().transformPoint(spline.GetControlPointLocal(c.camStopIx));
    k.remainingDistance = spline.GetClosestPoint(target).currentDistance;
    k.speed = c.camMoveDuration;
  });
}

void CpiCameraMovementSystem::Update() {
  if (levelSettings->skipped) return;
  cpiCamFilter.ForEach([this](Entity camera, CpiCamComp& k) {
    // The press is latched in the component, so the key need not be held and the move runs until
    // the component goes.
    if (plat::Input::getKeyDown(MoveKey))
      k.canMove = true;
    else if (!k.canMove)
      return;

    const NuvakPlugins::Spline::BezierSpline& spline = *levelSettings->camSpline;
    const float halfMeanCurve = spline.totalLength / static_cast<float>(spline.CurveCount()) * 0.5f;
    float step = Nuvak::Ecs::DTime::deltaTime * k.speed * halfMeanCurve;
    step = std::min(step, k.remainingDistance);
    k.remainingDistance -= step;

    plat::Transform& transform = EntityExtensions::GetTransform(camera);
    transform.setPosition(levelSettings->camWalker.currentPos);
    transform.lookAt(*levelSettings->camLookAt);

    // The closing step is taken off the distance but not walked: with 0.25 left and 0.2 a frame,
    // one walk leaves 0.05, and the next frame ends the move that far short.
    if (step <= FinalStep)
      camera.RemoveComponent<CpiCamComp>();
    else
      spline.Walk(levelSettings->camWalker, step);
  });
}

}  // namespace TheGame::Scripts::cpiScripts
