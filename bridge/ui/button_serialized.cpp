/*
 * Builds the button component by hooking click listeners that set a flag on a newly added
 * ButtonMono, which the returned component refers to.
 */
#include "bridge/ui/button_serialized.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::UI {

std::any ButtonSerialized::GetComponentData(Nuvak::Ecs::World&) {
  // Found buttons are stored in the member, so a later call reuses them instead of searching
  // again.
  if (buttons.empty())
    for (plat::Button* button : getComponents<plat::Button>()) buttons.emplace_back(button);
  ButtonMono& mono = gameObject().addComponent<ButtonMono>();
  for (const plat::Ref<plat::Button>& button : buttons) {
    if (!button) continue;
    button->onClick().addListener([target = plat::Ref<ButtonMono>(mono)] {
      if (ButtonMono* listener = target.get()) listener->clicked = true;
    });
  }
  ButtonComp buttonComp;
  buttonComp.buttonMono = mono;
  return buttonComp;
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::UI
