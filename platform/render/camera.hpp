#pragma once
// A camera on a scene object: it looks along its transform's +z from its world
// position, with its lens settings, over the whole screen. The screen-space
// conversions are those of CameraProjection.

#include <array>
#include <optional>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/math/color.hpp"
#include "platform/math/plane.hpp"
#include "platform/math/ray.hpp"
#include "platform/render/camera_projection.hpp"

namespace plat {

class Camera final : public Behaviour {
 public:
  Camera() { cameras_.push_back(this); }
  Camera(const Camera& other);
  ~Camera() override;

  /// The first enabled camera, in creation order, whose object is active and tagged
  /// "MainCamera"; null when there is none.
  static Camera* main();
  /// Every enabled camera on an active object, in creation order.
  static std::vector<Camera*> allCameras();

  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
  bool orthographic() const { return orthographic_; }
  void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float size) { orthographicSize_ = size; }
  float nearClipPlane() const { return nearClipPlane_; }
  void setNearClipPlane(float distance) { nearClipPlane_ = distance; }
  float farClipPlane() const { return farClipPlane_; }
  void setFarClipPlane(float distance) { farClipPlane_ = distance; }
  /// What the view is cleared to before drawing.
  Color backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(Color color) { backgroundColor_ = color; }
  /// Width over height: the screen's unless set.
  float aspect() const { return projection().aspect(); }
  void setAspect(float aspect) { fixedAspect_ = aspect; }
  void resetAspect() { fixedAspect_.reset(); }
  int pixelWidth() const;
  int pixelHeight() const;

  /// The pose, lens and screen size of this frame.
  CameraProjection projection() const;
  Matrix4x4 projectionMatrix() const { return projection().projectionMatrix(); }
  Matrix4x4 worldToCameraMatrix() const { return projection().worldToCameraMatrix(); }

  Vector3 worldToViewportPoint(Vector3 world) const { return projection().worldToViewportPoint(world); }
  Vector3 worldToScreenPoint(Vector3 world) const { return projection().worldToScreenPoint(world); }
  Vector3 viewportToWorldPoint(Vector3 viewport) const { return projection().viewportToWorldPoint(viewport); }
  Vector3 screenToWorldPoint(Vector3 screen) const { return projection().screenToWorldPoint(screen); }
  Vector3 screenToViewportPoint(Vector3 screen) const { return projection().screenToViewportPoint(screen); }
  Vector3 viewportToScreenPoint(Vector3 viewport) const {
    return projection().viewportToScreenPoint(viewport);
  }
  Ray viewportPointToRay(Vector3 viewport) const { return projection().viewportPointToRay(viewport); }
  Ray screenPointToRay(Vector3 screen) const { return projection().screenPointToRay(screen); }
  /// Left, right, bottom, top, near, far, with normals pointing into the view.
  std::array<Plane, 6> frustumPlanes() const { return projection().frustumPlanes(); }

  template <class V>
  void fields(V& v) {
    v("fieldOfView", fieldOfView_);
    v("orthographic", orthographic_);
    v("orthographicSize", orthographicSize_);
    v("nearClipPlane", nearClipPlane_);
    v("farClipPlane", farClipPlane_);
    v("backgroundColor", backgroundColor_);
  }

 private:
  float fieldOfView_ = 60.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  Color backgroundColor_{0.192156866f, 0.301960796f, 0.474509805f, 0.0196078438f};
  std::optional<float> fixedAspect_;

  // Every camera object in existence, so that the look-ups, made every frame by
  // the game, need not walk every scene object. It follows the objects' own
  // lives, so it has no reset.
  inline static std::vector<Camera*> cameras_;
};

}  // namespace plat
