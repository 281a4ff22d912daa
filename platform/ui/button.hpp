#pragma once
// A clickable UI control: a click (press and release on it) calls the onClick
// listeners while it is interactable. Listeners are run-time wiring: a clone
// starts without them.

#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace plat {

class Button : public Selectable {
 public:
  Button() = default;
  Button(const Button& other) : Selectable(other) {}

  UiEvent<>& onClick() { return onClick_; }

  template <class V>
  void fields(V& v) {
    Selectable::fields(v);
  }

 protected:
  void onPointerClick() override;

 private:
  UiEvent<> onClick_;
};

}  // namespace plat
