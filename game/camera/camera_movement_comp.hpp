#pragma once

#include "ecs/i_component.hpp"
#include "game/spline/bezier_spline.hpp"
#include "platform/core/ref.hpp"

namespace TheGame::Scripts {

/// A camera move along the spline, on the camera's entity while it lasts.
struct CameraMovementComp : Nuvak::Ecs::IComponent {
  plat::Ref<NuvakPlugins::Spline::BezierSpline> spline;
  /// Along-spline distance still to travel.
  float remainingDistance = 0.0f;
  /// A speed factor (ControllerComp.camMoveDuration).
  float speed = 0.0f;

  template <class V>
  void fields(V& v) {
    v("spline", spline);
    v("remainingDistance", remainingDistance);
    v("speed", speed);
  }
};

}  // namespace TheGame::Scripts
