/*
 * Plays the move that CameraInitializeSystem put on the camera entity, drawing its remaining
 * distance down to zero, while the walker in LevelSettings keeps the place on the spline for the
 * next move.
 */
#include "game/camera/camera_movement_system.hpp"

#include <algorithm>

#include "ecs/d_time.hpp"
#include "ecs/world.hpp"

namespace TheGame::Scripts {

using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::TransformComp;

void CameraMovementSystem::Update() {
  camFilter.ForEach([this](Entity camera, TransformComp& transformComp, CameraMovementComp& m) {
    const NuvakPlugins::Spline::BezierSpline& spline = *m.spline;
    // Ties speed to curve length: 4 curves of 40 in total give 5, so speed 2 covers 10 units a
    // second.
    const float halfMeanCurve = spline.totalLength / static_cast<float>(spline.CurveCount()) * 0.5f;
    float step = Nuvak::Ecs::DTime::deltaTime * m.speed * halfMeanCurve;
    // The cap makes the last subtraction leave exactly 0, which the exact comparison below relies
    // on.
    step = std::min(step, m.remainingDistance);
    m.remainingDistance -= step;

    plat::Transform& transform = *transformComp.transform;
    transform.setPosition(levelSettings->camWalker.currentPos);
    transform.lookAt(*levelSettings->camLookAt);

    if (step != 0.0f)
      spline.Walk(levelSettings->camWalker, step);
    else
      camera.RemoveComponent<CameraMovementComp>();
  });
}

}  // namespace TheGame::Scripts
