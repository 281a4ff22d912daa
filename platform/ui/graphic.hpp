#pragma once
// The base of visible UI elements (images, texts): a colour and whether the
// element takes the pointer (raycastTarget). An element is laid out, drawn and
// hit-tested through the canvas above it; one without a canvas is reported once
// in the frame's layout phase (an error naming the object), and again each time
// it loses its canvas after having one.

#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/color.hpp"

namespace plat {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }

  /// Its object's transform as a RectTransform (null when it has a plain Transform).
  RectTransform* rectTransform() const;
  /// The nearest canvas on its object or above it, else null.
  Canvas* canvas() const;

  /// Reports enabled elements without a canvas (the frame's layout phase calls it).
  static void checkCanvases();

  template <class V>
  void fields(V& v) {
    v("color", color_);
    v("raycastTarget", raycastTarget_);
  }

 protected:
  Graphic() = default;
  Graphic(const Graphic& other)
      : Behaviour(other), color_(other.color_), raycastTarget_(other.raycastTarget_) {}
  void onEnable() override;

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
  bool reportedNoCanvas_ = false;

  static inline std::vector<Ref<Graphic>> enabledGraphics_;
};

}  // namespace plat
