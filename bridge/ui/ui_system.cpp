/*
 * Converts click flags into tags, removing the old tags before adding new ones so that a fresh tag
 * lasts until the next PreUpdate.
 */
#include "bridge/ui/ui_system.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::UI {

void UISystem::PreUpdate() {
  clickedFilter.RemoveTagAll<ButtonClickedTag>();
  buttonFilter.ForEach([](Nuvak::Ecs::Entity entity, ButtonComp& buttonComp) {
    ButtonMono* mono = buttonComp.buttonMono.get();
    if (mono == nullptr || !mono->clicked) return;
    mono->clicked = false;
    entity.AddTag<ButtonClickedTag>();
  });
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::UI
