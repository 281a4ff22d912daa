#pragma once
// The automatic layout of one on-GUI call: nested groups that place elements
// one after the other, top to bottom (vertical) or left to right (horizontal),
// with a fixed spacing between neighbours. In a vertical group an element is
// as wide as the group unless given a width; in a horizontal one it is as wide
// as its content. Rects are in GUI units relative to the innermost GUI group.

#include <optional>
#include <vector>

#include "platform/math/rect.hpp"
#include "platform/math/vector2.hpp"

namespace plat::detail {

struct LayoutOptions {
  std::optional<float> width;
  std::optional<float> height;
};

class LayoutStack {
 public:
  static constexpr float spacing = 4.0f;

  /// The rect of the next element; `natural` is its content width and default height.
  /// The first element of a call opens a vertical root `rootWidth` wide at the origin.
  Rect next(Vector2 natural, const LayoutOptions& options, float rootWidth);
  /// The width an element without a width option gets in the innermost group.
  float stretchWidth(float rootWidth);
  /// Exactly `pixels` between the neighbours on either side.
  void space(float pixels, float rootWidth);

  void begin(bool horizontal, float rootWidth);
  /// False (and nothing closed) when the innermost group is not one of that direction.
  bool end(bool horizontal);
  /// A vertical group of its own at the origin of the area's GUI group.
  void beginArea(Vector2 size);
  bool endArea();

  /// The groups and areas begun and not yet ended.
  int openCount() const;

 private:
  enum class Kind { Root, Area, Vertical, Horizontal };
  struct Group {
    Kind kind;
    Vector2 origin;
    float width;
    Vector2 cursor;
    float extent = 0.0f;  // widest element (vertical) or tallest (horizontal)
    bool hasItem = false;
  };

  Group& top(float rootWidth);
  static Vector2 nextPosition(const Group& group);
  static Rect place(Group& group, Vector2 size);

  std::vector<Group> groups_;
};

}  // namespace plat::detail
