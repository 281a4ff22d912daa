#pragma once
// Watches the main camera as a player sees the picture: how long it has stood
// still (within 5 mm and 0.1 degrees of where it came to rest, so that an
// easing that creeps on for ever still counts as still, and a slow drift does
// not), and which camera it is, so that a new scene's camera starts a new watch.
// The camera found is kept while it stays the main one, as finding it anew
// walks every object of the scene.

#include "platform/core/ref.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"
#include "platform/render/camera.hpp"

namespace app {

class CameraWatch {
 public:
  /// One look, after a frame, at the time `now` (seconds). False without a main camera.
  bool observe(float now);

  /// Seconds the camera has stood still; 0 without one.
  float stillFor(float now) const { return seen_ ? now - stillSince_ : 0.0f; }
  /// The instance id of the camera last seen (0: none yet).
  int cameraId() const { return cameraId_; }
  /// The main camera at the last look, or null.
  const plat::Camera* camera() const { return camera_.get(); }

 private:
  plat::Ref<plat::Camera> camera_;
  bool seen_ = false;
  int cameraId_ = 0;
  plat::Vector3 restPosition_;
  plat::Quaternion restRotation_;
  float stillSince_ = 0.0f;
};

}  // namespace app
