#pragma once
// The tap test (Game). A press that began this frame off the UI, while taps are
// permitted, the active shooter is not reloading and the camera stands still,
// is cast as a ray into the building ("Destructable"). On a hit, when both of
// the shooter's models are back in their idle states and hooks are left, the
// hit is kept in ShooterComp::ropeHit and the shooter is marked with
// PrepareRopeTag; the mark takes effect when the walk ends, so the hook is
// fired later in the same frame.

#include "bridge/input/input_listener_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/level_settings.hpp"

namespace TheGame::Scripts {

class ShooterIdleSystem : public Nuvak::Ecs::System {
 public:
  /// The controller carries the input listener.
  Nuvak::Ecs::Filter<Controller::Components::ControllerComp,
                     Nuvak::NuvakEcsYondraIntegration::Input::InputListenerComp>
      shooterFilter;
  LevelSettings* levelSettings = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("shooterFilter", shooterFilter);
    v("levelSettings", levelSettings);
  }

  void Update() override;
};

}  // namespace TheGame::Scripts
