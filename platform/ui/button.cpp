/*
 * Checks interactable() when the click arrives; a refused click is dropped, not queued.
 */
#include "platform/ui/button.hpp"

namespace plat {

void Button::onPointerClick() {
  if (interactable()) onClick_.invoke();
}

}  // namespace plat
