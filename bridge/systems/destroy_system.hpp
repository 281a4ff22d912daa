#pragma once

#include <array>

#include "bridge/camera/camera_comp.hpp"
#include "bridge/components/destroy_later_comp.hpp"
#include "bridge/components/destroy_out_of_screen_comp.hpp"
#include "bridge/components/destroy_together_comp.hpp"
#include "bridge/components/transform_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "platform/math/plane.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Systems {

/// In its LateUpdate, in this order, each step's destroys applied before the next:
///   off screen  for every pair of a camera entity and an entity with
///               DestroyOutOfScreenComp: destroyed when the box of boundSize
///               around its object lies wholly outside that camera's frustum
///               (nothing without a camera entity; a camera entity whose camera
///               is gone is passed over);
///   lifetime    DestroyLaterComp counts down with the frame time, destroyed at or below 0;
///   together    destroyed when the DestroyTogetherComp's entity is no longer alive.
class DestroySystem : public Nuvak::Ecs::System {
 public:
  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("destroyLaterFilter", destroyLaterFilter);
    v("destroyOutOfScreenFilter", destroyOutOfScreenFilter);
    v("cameraFilter", cameraFilter);
    v("destroyTogetherFilter", destroyTogetherFilter);
  }
  void LateUpdate() override;

  Nuvak::Ecs::Filter<DestroyLaterComp> destroyLaterFilter;
  Nuvak::Ecs::Filter<TransformComp, DestroyOutOfScreenComp> destroyOutOfScreenFilter;
  Nuvak::Ecs::Filter<Nuvak::CameraSystems::CameraComp> cameraFilter;
  Nuvak::Ecs::Filter<DestroyTogetherComp> destroyTogetherFilter;
  std::array<plat::Plane, 6> frustumPlaneBuffer;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Systems
