#pragma once
// A line through a list of points, drawn with a width and a colour that run from
// its start to its end.

#include <span>
#include <vector>

#include "platform/math/color.hpp"
#include "platform/math/vector3.hpp"
#include "platform/render/renderer.hpp"

namespace plat {

class LineRenderer final : public Renderer {
 public:
  LineRenderer() = default;
  LineRenderer(const LineRenderer&) = default;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  /// New points start at the origin; a negative count is logged and ignored.
  void setPositionCount(int count);
  /// An index outside the points is logged (naming the object) and gives the origin.
  Vector3 getPosition(int index) const;
  /// An index outside the points is logged (naming the object) and ignored.
  void setPosition(int index, Vector3 position);
  const std::vector<Vector3>& getPositions() const { return positions_; }
  /// Writes the first min(positions.size(), positionCount()) points; the count stays.
  void setPositions(std::span<const Vector3> positions);

  Color startColor() const { return startColor_; }
  void setStartColor(Color color) { startColor_ = color; }
  Color endColor() const { return endColor_; }
  void setEndColor(Color color) { endColor_ = color; }
  float startWidth() const { return startWidth_; }
  void setStartWidth(float width) { startWidth_ = width; }
  float endWidth() const { return endWidth_; }
  void setEndWidth(float width) { endWidth_ = width; }
  /// Points in world space (true) or in the object's local space.
  bool useWorldSpace() const { return useWorldSpace_; }
  void setUseWorldSpace(bool world) { useWorldSpace_ = world; }
  /// Whether the last point joins back to the first.
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }

  template <class V>
  void fields(V& v) {
    Renderer::fields(v);
    v("positions", positions_);
    v("startColor", startColor_);
    v("endColor", endColor_);
    v("startWidth", startWidth_);
    v("endWidth", endWidth_);
    v("useWorldSpace", useWorldSpace_);
    v("loop", loop_);
  }

 private:
  bool validIndex(int index, const char* operation) const;

  std::vector<Vector3> positions_;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  bool useWorldSpace_ = true;
  bool loop_ = false;
};

}  // namespace plat
