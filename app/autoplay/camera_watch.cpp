/*
 * Keeps a rest pose for the main camera and restarts the still time when the camera leaves that
 * pose, changes or reappears.
 */
#include "app/autoplay/camera_watch.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"

namespace app {

namespace {

constexpr float kStillDistance = 0.005f;
constexpr float kStillDegrees = 0.1f;

bool stillMain(const plat::Camera* camera) {
  return camera != nullptr && camera->enabled() && camera->gameObject().activeInHierarchy() &&
         camera->compareTag("MainCamera");
}

}  // namespace

bool CameraWatch::observe(float now) {
  if (!stillMain(camera_.get())) camera_ = plat::Camera::main();
  const plat::Camera* camera = camera_.get();
  if (camera == nullptr) {
    // Only seen_ is cleared; the id stays, and the camera's return starts a new still time.
    seen_ = false;
    return false;
  }
  const plat::Vector3 position = camera->transform().position();
  const plat::Quaternion rotation = camera->transform().rotation();
  const bool moved = plat::Vector3::distance(position, restPosition_) > kStillDistance ||
                     plat::Quaternion::angle(rotation, restRotation_) > kStillDegrees;
  // The rest pose moves only here, not on each look, so small steps add up: at 0.002 a frame the
  // third step reaches 0.006, passes the 0.005 limit and restarts the time.
  if (!seen_ || camera->instanceId() != cameraId_ || moved) {
    stillSince_ = now;
    restPosition_ = position;
    restRotation_ = rotation;
  }
  seen_ = true;
  cameraId_ = camera->instanceId();
  return true;
}

}  // namespace app
