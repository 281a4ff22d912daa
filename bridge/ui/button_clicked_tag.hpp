#pragma once

#include "ecs/i_tag.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::UI {

/// On a ButtonComp entity for the one frame after a click.
struct ButtonClickedTag : Nuvak::Ecs::ITag {};

}  // namespace Nuvak::NuvakEcsYondraIntegration::UI
