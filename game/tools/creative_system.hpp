#pragma once
// The creative tool panel in every level state of a device with creative
// mode on (see CreativePanel): the panel sets itself up in the first frame
// with creative mode on, and while it is shown gameplay sees no pointer input
// (every InputListenerComp's input is cleared after the input system sampled
// it). Its camera tool switches the gameplay camera system (CameraMovementSystem)
// off and on, and orbits the last shooter. A level without that system (a
// capture-mode level) has nothing to switch: the button reports the camera
// as enabled and the free camera stays off.

#include <optional>

#include "bridge/components/transform_comp.hpp"
#include "bridge/input/input_listener_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "platform/math/vector3.hpp"
#include "shell/creative/creative_panel.hpp"

namespace TheGame::Scripts::CreativeMode {

class CreativeSystem : public Nuvak::Ecs::System {
 public:
  CreativeSystem();

  Nuvak::Ecs::Filter<ShooterComp, Nuvak::NuvakEcsYondraIntegration::TransformComp> shooterFilter;
  Nuvak::Ecs::Filter<Nuvak::NuvakEcsYondraIntegration::Input::InputListenerComp> inputListenerFilter;
  CreativePanel panel;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("shooterFilter", shooterFilter);
    v("inputListenerFilter", inputListenerFilter);
  }

  void PreUpdate() override;
  void Update() override;

 private:
  /// Flips CameraMovementSystem's active flag; whether it was active.
  bool ToggleCameraMovement();
  /// The last shooter's position; none without shooters.
  std::optional<plat::Vector3> Pivot();
};

}  // namespace TheGame::Scripts::CreativeMode
