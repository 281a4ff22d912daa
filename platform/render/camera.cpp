#include "platform/render/camera.hpp"

#include "platform/core/find_objects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/input/screen.hpp"

namespace plat {

Camera* Camera::main() {
  for (Camera* camera : allCameras())
    if (camera->compareTag("MainCamera")) return camera;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras = findObjectsOfType<Camera>();
  std::erase_if(cameras, [](const Camera* camera) { return !camera->enabled(); });
  return cameras;
}

int Camera::pixelWidth() const { return Screen::width(); }

int Camera::pixelHeight() const { return Screen::height(); }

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
