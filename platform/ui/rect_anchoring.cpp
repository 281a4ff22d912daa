/*
 * Derives a rectangle's size, extent and anchor point from its parent's rectangle, storing
 * nothing.
 */
#include "platform/ui/rect_anchoring.hpp"

namespace plat {

Vector2 RectAnchoring::size(const Rect& parentRect) const {
  // With anchors 0 and 1, a parent 200 wide and a delta of -20, the width is 200 * 1 - 20 = 180.
  return Vector2::scale(parentRect.size(), anchorMax - anchorMin) + sizeDelta;
}

Rect RectAnchoring::rect(const Rect& parentRect) const {
  const Vector2 s = size(parentRect);
  return Rect(-Vector2::scale(pivot, s), s);
}

Vector2 RectAnchoring::anchorReference(const Rect& parentRect) const {
  const Vector2 anchor = anchorMin + Vector2::scale(anchorMax - anchorMin, pivot);
  return parentRect.min() + Vector2::scale(parentRect.size(), anchor);
}

}  // namespace plat
