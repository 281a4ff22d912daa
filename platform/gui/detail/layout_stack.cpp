/*
 * Hands out rects by moving a cursor along the innermost group of a stack. An element or a
 * finished child group goes through place, which advances the parent's cursor and widens its
 * extent; end uses both to size the child. Areas stand apart: ending one places nothing in the
 * group below.
 */
#include "platform/gui/detail/layout_stack.hpp"

#include <algorithm>

namespace plat::detail {

// The reference is good only until the next push, which may move the groups.
LayoutStack::Group& LayoutStack::top(float rootWidth) {
  if (groups_.empty()) groups_.push_back({Kind::Root, {0.0f, 0.0f}, rootWidth, {0.0f, 0.0f}});
  return groups_.back();
}

Vector2 LayoutStack::nextPosition(const Group& group) {
  const float gap = group.hasItem ? spacing : 0.0f;
  if (group.kind == Kind::Horizontal) return {group.cursor.x + gap, group.origin.y};
  return {group.origin.x, group.cursor.y + gap};
}

// In a horizontal group at x 0, elements of 50x20 and 30x25 land at x 0 and 54; the cursor ends at
// 84 and the extent at 25, so end gives the parent a child of 84x25.
Rect LayoutStack::place(Group& group, Vector2 size) {
  const Vector2 at = nextPosition(group);
  if (group.kind == Kind::Horizontal) {
    group.cursor.x = at.x + size.x;
    group.extent = std::max(group.extent, size.y);
  } else {
    group.cursor.y = at.y + size.y;
    group.extent = std::max(group.extent, size.x);
  }
  group.hasItem = true;
  return {at, size};
}

Rect LayoutStack::next(Vector2 natural, const LayoutOptions& options, float rootWidth) {
  Group& group = top(rootWidth);
  const float width = options.width.value_or(group.kind == Kind::Horizontal ? natural.x : group.width);
  return place(group, {width, options.height.value_or(natural.y)});
}

float LayoutStack::stretchWidth(float rootWidth) { return top(rootWidth).width; }

void LayoutStack::space(float pixels, float rootWidth) {
  Group& group = top(rootWidth);
  (group.kind == Kind::Horizontal ? group.cursor.x : group.cursor.y) += pixels;
  // Drops the usual gap: after a cursor of 20, space(10) puts the next element at 30, not 34.
  group.hasItem = false;
}

void LayoutStack::begin(bool horizontal, float rootWidth) {
  const Group& parent = top(rootWidth);
  const Vector2 at = nextPosition(parent);
  // Inside a horizontal parent only the width right of the cursor remains, and never less than 0.
  const float width =
      parent.kind == Kind::Horizontal ? std::max(parent.origin.x + parent.width - at.x, 0.0f) : parent.width;
  groups_.push_back({horizontal ? Kind::Horizontal : Kind::Vertical, at, width, at});
}

bool LayoutStack::end(bool horizontal) {
  if (groups_.empty() || groups_.back().kind != (horizontal ? Kind::Horizontal : Kind::Vertical))
    return false;
  const Group child = groups_.back();
  groups_.pop_back();
  // A parent is left here because begin calls top, which puts a root under a first group.
  Group& parent = groups_.back();
  const Vector2 size = horizontal ? Vector2{child.cursor.x - child.origin.x, child.extent}
                                  : Vector2{parent.kind == Kind::Horizontal ? child.extent : child.width,
                                            child.cursor.y - child.origin.y};
  place(parent, size);
  return true;
}

void LayoutStack::beginArea(Vector2 size) {
  groups_.push_back({Kind::Area, {0.0f, 0.0f}, size.x, {0.0f, 0.0f}});
}

bool LayoutStack::endArea() {
  if (groups_.empty() || groups_.back().kind != Kind::Area) return false;
  groups_.pop_back();
  return true;
}

int LayoutStack::openCount() const {
  return static_cast<int>(
      std::count_if(groups_.begin(), groups_.end(), [](const Group& g) { return g.kind != Kind::Root; }));
}

}  // namespace plat::detail
