#pragma once
// Screen points against UI rectangles. The camera is null for screen-space
// overlay canvases (whose world units are pixels): the point is then taken
// straight along z onto the rectangle's plane. With a camera, the camera's ray
// through the point must meet the rectangle's plane in front of it.

#include "platform/math/vector2.hpp"

namespace plat {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  /// The point in the rectangle's local space (its pivot at the origin); false,
  /// leaving localPoint as it was, when the point does not reach the rectangle's
  /// plane, or the rectangle is scaled to nothing along its x or y (by itself or
  /// a parent).
  static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  /// Whether the point falls inside the rectangle (edges at its minimum included,
  /// at its maximum excluded).
  static bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
};

}  // namespace plat
