#pragma once

#include <array>
#include <span>

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/plane.hpp"
#include "platform/render/camera.hpp"

namespace Nuvak::CameraSystems {

/// An entity's engine camera.
struct CameraComp : Nuvak::Ecs::IComponent {
  plat::Ref<plat::Camera> camera;

  /// The six frustum planes: left, right, bottom, top, near, far, normals pointing into the view.
  std::array<plat::Plane, 6> GetFrustumPlanes() const { return camera->frustumPlanes(); }
  /// The same into the caller's array of at least six planes (a smaller one is logged and left alone).
  void GetFrustumPlanes(std::span<plat::Plane> planes) const;

  template <class V>
  void fields(V& v) {
    v("camera", camera);
  }
};

}  // namespace Nuvak::CameraSystems
