#pragma once
// Samples the pointer once per frame (PreUpdate) through an exchangeable
// handler into one InputData, drives the joysticks, and copies the sample into
// every InputListenerComp and each joystick's state into the JoystickListenerComps.
//
// Awake: the screen density (128 when the engine reports none), a UI event
// system when the scene has none ("EventSystem - Created by InputSystem"),
// and, when the scene has exactly one joystick, that joystick for every
// joystick listener that has none.
//
// Joysticks: a press off the UI starts one (a static joystick only on its
// base; a dynamic one moves its base to the press and shows it); while held,
// the knob follows the pointer within the base's radius (half its width) and a
// floating base is dragged along; the release resets it (a dynamic base is
// hidden). A base of width 0 is logged when a press starts and gives no deflection.

#include <memory>

#include "bridge/input/i_input_handler.hpp"
#include "bridge/input/input_data.hpp"
#include "bridge/input/input_listener_comp.hpp"
#include "bridge/input/joystick_comp.hpp"
#include "bridge/input/joystick_listener_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

class InputSystem : public Nuvak::Ecs::System {
 public:
  InputSystem();

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("inputListenerFilter", inputListenerFilter);
    v("joystickFilter", joystickFilter);
    v("joystickListenerFilter", joystickListenerFilter);
  }
  void Awake() override;
  void PreUpdate() override;

  InputData inputData;
  Nuvak::Ecs::Filter<InputListenerComp> inputListenerFilter;
  Nuvak::Ecs::Filter<JoystickComp> joystickFilter;
  Nuvak::Ecs::Filter<JoystickListenerComp> joystickListenerFilter;
  /// The engine's pointer (YondraInputHandler) unless replaced.
  std::unique_ptr<IInputHandler> inputHandler;

 private:
  void Sample();
  void UpdateJoystick(JoystickComp& joystick) const;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
