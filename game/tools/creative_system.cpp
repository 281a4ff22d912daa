/*
 * Runs the creative panel and lends it two callbacks, one to switch the gameplay camera and one to
 * find an orbit centre. PreUpdate and Update both depend on the panel's state.
 */
#include "game/tools/creative_system.hpp"

#include "ecs/system_manager.hpp"
#include "ecs/world.hpp"
#include "game/camera/camera_movement_system.hpp"

namespace TheGame::Scripts::CreativeMode {

using Nuvak::NuvakEcsYondraIntegration::TransformComp;
using Nuvak::NuvakEcsYondraIntegration::Input::InputListenerComp;

// Both callbacks capture this system, so a copy of the panel would still call back into this
// instance.
CreativeSystem::CreativeSystem()
    : panel(CreativePanel::CameraControl{[this] { return ToggleCameraMovement(); },
                                         [this] { return Pivot(); }}) {}

void CreativeSystem::PreUpdate() {
  if (!panel.TakesInput()) return;
  inputListenerFilter.ForEach([](InputListenerComp& listener) { listener.input = {}; });
}

void CreativeSystem::Update() { panel.Update(); }

bool CreativeSystem::ToggleCameraMovement() {
  auto* camera = manager->GetSystem<CameraMovementSystem>();
  if (camera == nullptr) return false;
  const bool wasActive = camera->active;
  camera->active = !wasActive;
  // Reports the state before the flip: true means the gameplay camera has just been switched off.
  return wasActive;
}

std::optional<plat::Vector3> CreativeSystem::Pivot() {
  std::optional<plat::Vector3> pivot;
  shooterFilter.ForEach([&pivot](ShooterComp&, TransformComp& t) { pivot = t.transform->position(); });
  return pivot;
}

}  // namespace TheGame::Scripts::CreativeMode
