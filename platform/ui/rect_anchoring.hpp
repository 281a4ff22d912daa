#pragma once
// How a UI rectangle sits in its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own rectangle) and a size delta
// (its size beyond the distance between the anchors). All in the parent's
// local units.
//
// With P the parent's rectangle:
//   size            = P.size x (anchorMax - anchorMin) + sizeDelta
//   rect            = (-pivot x size, size), in its own space (origin at the pivot)
//   anchorReference = P.min + P.size x lerp(anchorMin, anchorMax, pivot)
//   localPosition   = anchorReference + anchoredPosition (the pivot in P's space)

#include "platform/math/rect.hpp"
#include "platform/math/vector2.hpp"

namespace plat {

struct RectAnchoring {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};

  Vector2 size(const Rect& parentRect) const;
  Rect rect(const Rect& parentRect) const;
  /// Where the pivot sits in the parent's space when the anchored position is zero.
  Vector2 anchorReference(const Rect& parentRect) const;
};

}  // namespace plat
