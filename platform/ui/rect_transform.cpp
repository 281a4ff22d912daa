/*
 * Converts between the local position and the anchored position, and keeps anchored positions
 * steady when the anchoring changes. The single-value setters edit a copy of the anchoring and
 * pass it to changeAnchoring, which handles the whole subtree. Rectangles are computed on demand:
 * rect asks parentRect, which asks the parent's rect in turn, up to the first parent that is not a
 * RectTransform.
 */
#include "platform/ui/rect_transform.hpp"

#include <utility>
#include <vector>

namespace plat {

namespace {

// A plain Transform child ends the descent: rectangles under it measure from an empty parent
// rectangle, so the change does not reach their anchors.
void collectAnchored(RectTransform& rect, std::vector<std::pair<RectTransform*, Vector2>>& out) {
  out.emplace_back(&rect, rect.anchoredPosition());
  for (int i = 0; i < rect.childCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(&rect.getChild(i))) collectAnchored(*child, out);
}

}  // namespace

void RectTransform::setAnchorMin(Vector2 anchor) {
  RectAnchoring next = anchoring_;
  next.anchorMin = anchor;
  changeAnchoring(next);
}

void RectTransform::setAnchorMax(Vector2 anchor) {
  RectAnchoring next = anchoring_;
  next.anchorMax = anchor;
  changeAnchoring(next);
}

void RectTransform::setPivot(Vector2 pivot) {
  RectAnchoring next = anchoring_;
  next.pivot = pivot;
  changeAnchoring(next);
}

void RectTransform::setSizeDelta(Vector2 sizeDelta) {
  RectAnchoring next = anchoring_;
  next.sizeDelta = sizeDelta;
  changeAnchoring(next);
}

void RectTransform::setAnchoring(const RectAnchoring& anchoring) { changeAnchoring(anchoring); }

void RectTransform::changeAnchoring(const RectAnchoring& anchoring) {
  // Parents come before their children, so each child is placed in its parent's new rectangle.
  std::vector<std::pair<RectTransform*, Vector2>> placed;
  // Must run before the assignment, as anchored positions are computed from the current anchoring.
  // If the reference point moves from x 0 to 100, a recorded 10 puts the local x at 110.
  collectAnchored(*this, placed);
  anchoring_ = anchoring;
  for (auto& [rect, anchored] : placed) rect->setAnchoredPosition(anchored);
}

Vector2 RectTransform::anchoredPosition() const {
  return localPosition().xy() - anchoring_.anchorReference(parentRect());
}

void RectTransform::setAnchoredPosition(Vector2 position) {
  const Vector2 local = anchoring_.anchorReference(parentRect()) + position;
  const Vector3 current = localPosition();
  // Keeps z, and skips the write when neither x nor y changes.
  if (current.x != local.x || current.y != local.y) setLocalPosition({local.x, local.y, current.z});
}

Rect RectTransform::rect() const { return anchoring_.rect(parentRect()); }

Rect RectTransform::parentRect() const {
  const auto* parentRectTransform = dynamic_cast<const RectTransform*>(parent());
  return parentRectTransform != nullptr ? parentRectTransform->rect() : Rect{};
}

std::array<Vector3, 4> RectTransform::getWorldCorners() const {
  const Rect r = rect();
  return {transformPoint({r.xMin(), r.yMin(), 0.0f}), transformPoint({r.xMin(), r.yMax(), 0.0f}),
          transformPoint({r.xMax(), r.yMax(), 0.0f}), transformPoint({r.xMax(), r.yMin(), 0.0f})};
}

}  // namespace plat
