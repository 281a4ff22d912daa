#pragma once
// The transform of a UI element: a rectangle placed in its parent's rectangle
// by anchors, pivot, anchored position and size delta (see RectAnchoring). It
// is the object's Transform (create the object with
// GameObject::createWithTransform<RectTransform>), so every transform call works
// on it and a parent's transform can be taken as a RectTransform.
//
// The local position stays the one truth: the anchored position is read from it
// and writing one writes the other, so code may move an element either way.
// When a rectangle changes size or anchoring, the elements below it keep their
// anchored positions (they follow their anchors). A parent that is not a
// RectTransform counts as an empty rectangle at its origin.

#include <array>

#include "platform/core/transform.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"
#include "platform/ui/rect_anchoring.hpp"

namespace plat {

class RectTransform : public Transform {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  Vector2 anchorMin() const { return anchoring_.anchorMin; }
  void setAnchorMin(Vector2 anchor);
  Vector2 anchorMax() const { return anchoring_.anchorMax; }
  void setAnchorMax(Vector2 anchor);
  /// Changing the pivot keeps the anchored position, so the rectangle moves.
  Vector2 pivot() const { return anchoring_.pivot; }
  void setPivot(Vector2 pivot);
  Vector2 sizeDelta() const { return anchoring_.sizeDelta; }
  void setSizeDelta(Vector2 sizeDelta);
  /// The pivot's position relative to the anchor reference point.
  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 position);
  const RectAnchoring& anchoring() const { return anchoring_; }
  void setAnchoring(const RectAnchoring& anchoring);

  /// The rectangle in its own space (the pivot at the origin).
  Rect rect() const;
  /// The parent's rect, or an empty rectangle when the parent is not a RectTransform.
  Rect parentRect() const;
  /// The rectangle's corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> getWorldCorners() const;

 private:
  // Changes the anchoring while every RectTransform at and below this one keeps its anchored position.
  void changeAnchoring(const RectAnchoring& anchoring);

  RectAnchoring anchoring_;
};

}  // namespace plat
