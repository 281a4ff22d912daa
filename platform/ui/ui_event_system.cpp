/*
 * Turns the sampled pointer and typed text into calls on controls. process() asks controlAt() for
 * the control under the pointer, which takes the graphic found by raycast() and climbs its
 * parents. The pressed and selected controls are remembered between frames, and a static list of
 * enabled systems decides which one is current.
 */
#include "platform/ui/ui_event_system.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/detail/ui_frame.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rect_transform_utility.hpp"
#include "platform/ui/selectable.hpp"

namespace plat {

// Only the top-most graphic counts: if neither it nor its ancestors carry a usable control, the
// result is null, even when a button lies underneath. A disabled control is passed over and the
// climb goes on.
Selectable* UiEventSystem::controlAt(Vector2 screenPoint) {
  const Graphic* hit = raycast(screenPoint);
  if (hit == nullptr) return nullptr;
  for (const Transform* t = &hit->transform(); t != nullptr; t = t->parent())
    for (Selectable* control : t->gameObject().getComponents<Selectable>())
      if (control->isActiveAndEnabled()) return control;
  return nullptr;
}

// Stale entries are dropped here, since onDisable() leaves its own in the list. The front is then
// the system enabled longest.
UiEventSystem* UiEventSystem::current() {
  std::erase_if(enabledSystems_, [](const Ref<UiEventSystem>& s) { return !s || !s->isActiveAndEnabled(); });
  return enabledSystems_.empty() ? nullptr : enabledSystems_.front().get();
}

void UiEventSystem::onEnable() {
  detail::installUiFrameHooks();
  // Removing an earlier entry first keeps the list free of duplicates and puts a re-enabled system
  // at the back.
  std::erase_if(enabledSystems_, [this](const Ref<UiEventSystem>& s) { return !s || s.get() == this; });
  enabledSystems_.emplace_back(this);
}

void UiEventSystem::onDisable() {
  pressed_ = nullptr;
  setSelected(nullptr);
}

Graphic* UiEventSystem::raycast(Vector2 screenPoint) {
  for (Canvas* canvas : Canvas::overlayCanvasesTopFirst()) {
    // Hierarchy order is drawing order: the last element hit is the top-most.
    Graphic* top = nullptr;
    for (Graphic* graphic : canvas->gameObject().getComponentsInChildren<Graphic>()) {
      const RectTransform* rect = graphic->rectTransform();
      if (graphic->enabled() && graphic->raycastTarget() && rect != nullptr &&
          RectTransformUtility::rectangleContainsScreenPoint(*rect, screenPoint))
        top = graphic;
    }
    // Canvases come top first, so the first one with a hit ends the search.
    if (top != nullptr) return top;
  }
  return nullptr;
}

bool UiEventSystem::isPointerOverUi(int pointerId) const {
  const bool mouse = pointerId <= kMousePointerId && pointerId >= -3;
  const bool firstTouch = pointerId == 0 && Input::touchCount() > 0;
  if (!mouse && !firstTouch) return false;
  return raycast(Input::mousePosition().xy()) != nullptr;
}

void UiEventSystem::setSelected(Selectable* selectable) {
  Selectable* previous = selected_.get();
  if (previous == selectable) return;
  // Stored before the notifications, so a handler that reads selected() already sees the new
  // control.
  selected_ = selectable;
  if (previous != nullptr) previous->onDeselect();
  if (selectable != nullptr) selectable->onSelect();
}

void UiEventSystem::process() {
  const Vector2 pointer = Input::mousePosition().xy();
  if (Input::getMouseButtonDown(0)) {
    Selectable* target = controlAt(pointer);
    pressed_ = target;
    setSelected(target);
    if (target != nullptr) target->onPointerDown();
  }
  if (Input::getMouseButtonUp(0)) {
    // Looked up before onPointerUp, so whatever that handler changes on screen cannot alter
    // whether this release is a click.
    Selectable* released = controlAt(pointer);
    Selectable* pressed = pressed_.get();
    pressed_ = nullptr;
    // A control disabled since the press gets neither the release nor the click.
    if (pressed != nullptr && pressed->isActiveAndEnabled()) {
      pressed->onPointerUp();
      if (released == pressed) pressed->onPointerClick();
    }
  }
  // Runs after the press handling, so a field selected in this frame also receives this frame's
  // text.
  if (auto* field = dynamic_cast<InputField*>(selected_.get());
      field != nullptr && field->isActiveAndEnabled() && !Input::inputString().empty())
    field->type(Input::inputString());
}

}  // namespace plat
