#pragma once

#include "bridge/ui/button_mono.hpp"
#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::UI {

/// A button entity: its clicks arrive through buttonMono.
struct ButtonComp : Nuvak::Ecs::IComponent {
  plat::Ref<ButtonMono> buttonMono;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::UI
