/*
 * Connects the core's hooks to the engine with functions that capture nothing and read the
 * engine's current value at each call.
 */
#include "bridge/level/engine_hooks_binding.hpp"

#include "ecs/engine_hooks.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

void InstallEngineHooks() {
  Nuvak::Ecs::EngineHooks::frameTime = [] { return plat::Time::deltaTime(); };
  Nuvak::Ecs::EngineHooks::primaryPressedThisFrame = [] { return plat::Input::getMouseButtonDown(0); };
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
