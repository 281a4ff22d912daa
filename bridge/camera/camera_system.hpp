#pragma once
// The follower camera rig. The follower camera is the object of the entity
// tagged FollowerCamTagComp (the last one in filter order when several are).
//
// Start: the camera is placed at each follow target's start pose (which fixes
// that target's camOffset) and each follow-look target's pose, the last placed
// winning; then, when see targets and camera entities exist, each camera entity
// is pulled back along its forward direction until every see box is inside its
// side and bottom-top planes.
//
// LateUpdate, each frame: follow-look targets (pose in the target's frame), then
// follow targets (position at the world offset), then look targets (rotation
// towards the target). Each moves the camera towards its goal at a speed that
// grows with the distance (or angle), never past it.

#include <span>

#include "bridge/camera/cam_target_follow_comp.hpp"
#include "bridge/camera/cam_target_follow_look_comp.hpp"
#include "bridge/camera/cam_target_look_comp.hpp"
#include "bridge/camera/cam_target_see_comp.hpp"
#include "bridge/camera/camera_comp.hpp"
#include "bridge/camera/follower_cam_tag_comp.hpp"
#include "bridge/components/transform_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "platform/math/plane.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::CameraSystems {

using Nuvak::NuvakEcsYondraIntegration::TransformComp;

class CameraSystem : public Nuvak::Ecs::System {
 public:
  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("followerCameraFilter", followerCameraFilter);
    v("cameraFilter", cameraFilter);
    v("targetFollowLookFilter", targetFollowLookFilter);
    v("targetFollowFilter", targetFollowFilter);
    v("targetLookFilter", targetLookFilter);
    v("targetSeeFilter", targetSeeFilter);
  }
  void Start() override;
  void LateUpdate() override;

  /// How far the worst of the points lies behind the plane (positive when one is
  /// outside): the negated smallest signed distance.
  static float MinNecessaryMovement(const plat::Plane& plane, std::span<const plat::Vector3> controlPoints);

  Nuvak::Ecs::Filter<TransformComp> followerCameraFilter =
      Nuvak::Ecs::Filter<TransformComp>().Tag<FollowerCamTagComp>();
  Nuvak::Ecs::Filter<CameraComp, TransformComp> cameraFilter;
  Nuvak::Ecs::Filter<CamTargetFollowLookComp, TransformComp> targetFollowLookFilter;
  Nuvak::Ecs::Filter<CamTargetFollowComp, TransformComp> targetFollowFilter;
  Nuvak::Ecs::Filter<CamTargetLookComp, TransformComp> targetLookFilter;
  Nuvak::Ecs::Filter<CamTargetSeeComp, TransformComp> targetSeeFilter;

 private:
  /// The follower camera's transform, or null.
  plat::Transform* FollowerCamera();
  void PullBackToSeeTargets();

  bool reportedParallelSides_ = false;
};

}  // namespace Nuvak::CameraSystems
