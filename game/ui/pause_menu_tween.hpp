#pragma once

#include "ecs/system_manager.hpp"
#include "ecs/world.hpp"
#include "platform/math/vector3.hpp"
#include "platform/ui/rect_transform.hpp"

namespace TheGame::Scripts::UI {

/// Opens or closes the pause menu: the container's object is bound to a new
/// entity that scales it to `scale` in 0.15 s (SmoothStop2), then sets the
/// manager's newState to `state` and lets the object go.
void TweenPauseMenu(plat::RectTransform& container, Nuvak::Ecs::World& world,
                    Nuvak::Ecs::SystemManager& manager, plat::Vector3 scale, int state);

}  // namespace TheGame::Scripts::UI
