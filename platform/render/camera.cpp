/*
 * Finds cameras and packs a camera's pose, lens and screen size into a CameraProjection, which
 * does the maths. The constructors add each camera to the shared cameras_ list and the destructor
 * removes it, so the list can also hold disabled cameras; allCameras filters and sorts it on each
 * call, and main takes the first tagged one from that result.
 */
#include "platform/render/camera.hpp"

#include <algorithm>

#include "platform/core/find_objects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/input/screen.hpp"

namespace plat {

Camera::Camera(const Camera& other)
    : Behaviour(other),
      fieldOfView_(other.fieldOfView_),
      orthographic_(other.orthographic_),
      orthographicSize_(other.orthographicSize_),
      nearClipPlane_(other.nearClipPlane_),
      farClipPlane_(other.farClipPlane_),
      backgroundColor_(other.backgroundColor_),
      fixedAspect_(other.fixedAspect_) {
  // A copy does not run the default constructor, so it has to add itself or no look-up would find
  // it.
  cameras_.push_back(this);
}

Camera::~Camera() { std::erase(cameras_, this); }

Camera* Camera::main() {
  for (Camera* camera : allCameras())
    if (camera->compareTag("MainCamera")) return camera;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  // The same cameras as a search of the scene objects finds, in creation order.
  std::vector<Camera*> cameras;
  for (Camera* camera : cameras_)
    if (camera->alive() && detail::searchable(camera->gameObject(), false) && camera->enabled())
      cameras.push_back(camera);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->instanceId() < b->instanceId(); });
  return cameras;
}

int Camera::pixelWidth() const { return Screen::width(); }

int Camera::pixelHeight() const { return Screen::height(); }

// Built anew on each call, so a stored result does not follow later changes to the transform, lens
// or screen.
CameraProjection Camera::projection() const {
  CameraProjection p;
  p.position = transform().position();
  p.rotation = transform().rotation();
  p.orthographic = orthographic_;
  p.fieldOfView = fieldOfView_;
  p.orthographicSize = orthographicSize_;
  p.nearClipPlane = nearClipPlane_;
  p.farClipPlane = farClipPlane_;
  p.pixelWidth = pixelWidth();
  p.pixelHeight = pixelHeight();
  p.fixedAspect = fixedAspect_;
  return p;
}

}  // namespace plat
