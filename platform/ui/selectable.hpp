#pragma once
// The base of UI controls that take the pointer (buttons, input fields). The
// event system hands a pointer event to the nearest active and enabled control
// on the hit element's object or above it; a control that is not interactable
// still takes (and swallows) the event but does not act on it.

#include "platform/core/behaviour.hpp"

namespace plat {

class UiEventSystem;

class Selectable : public Behaviour {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  template <class V>
  void fields(V& v) {
    v("interactable", interactable_);
  }

 protected:
  Selectable() = default;
  Selectable(const Selectable& other) : Behaviour(other), interactable_(other.interactable_) {}

  friend class UiEventSystem;
  /// The pointer went down on it.
  virtual void onPointerDown() {}
  /// The pointer that went down on it came up (wherever it is now).
  virtual void onPointerUp() {}
  /// The pointer went down and came up on it.
  virtual void onPointerClick() {}
  /// It became, or stopped being, the event system's selected control.
  virtual void onSelect() {}
  virtual void onDeselect() {}

 private:
  bool interactable_ = true;
};

}  // namespace plat
