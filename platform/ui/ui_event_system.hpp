#pragma once
// Routes the pointer to the UI. Create one in code (an object with this
// component) or in a scene; current() is the first enabled one, and only it
// dispatches.
//
// Once a frame, in the input phase right after the input sample, for the
// primary button (or first touch): a press finds the top-most raycast-target
// graphic under the pointer on the overlay canvases (canvases by sorting order,
// then later siblings over earlier ones and children over parents), and the
// nearest active and enabled control (Selectable) on it or above it gets
// onPointerDown and becomes the selected control; the release sends onPointerUp
// to that control and onPointerClick when the release finds the same control
// (so a click is press and release on the same control; a button acts only
// while interactable). A press and release sampled in one frame make a click.
// The selected input field then takes the frame's typed text.

#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vector2.hpp"
#include "platform/ui/selectable.hpp"

namespace plat {

class Graphic;

class UiEventSystem : public Behaviour {
 public:
  /// The mouse's primary button; -2 and -3 name the other mouse buttons, which
  /// share its position. Touches are 0 (the first touch) and up.
  static constexpr int kMousePointerId = -1;

  UiEventSystem() = default;
  UiEventSystem(const UiEventSystem& other) : Behaviour(other) {}

  /// The first enabled event system on an active object, else null.
  static UiEventSystem* current();

  /// Whether a raycast-target UI element is under the pointer: the mouse (ids
  /// -1 to -3) or the first touch (id 0, while it is down). Other ids: false.
  bool isPointerOverUi(int pointerId = kMousePointerId) const;

  /// The top-most raycast-target graphic under the screen point, else null.
  static Graphic* raycast(Vector2 screenPoint);
  /// The control a press at the screen point reaches: the nearest active and
  /// enabled one on the top-most graphic's object or above it, else null.
  static Selectable* controlAt(Vector2 screenPoint);

  /// The control last pressed (null when the last press hit none).
  Selectable* selected() const { return selected_.get(); }
  void setSelected(Selectable* selectable);

  /// The frame's dispatch (the input phase calls it for the current system).
  void process();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Ref<Selectable> pressed_;
  Ref<Selectable> selected_;

  static inline std::vector<Ref<UiEventSystem>> enabledSystems_;
};

}  // namespace plat
