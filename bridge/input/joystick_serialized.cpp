/*
 * Builds the joystick component from the authored rectangles and type, hides the base of a
 * joystick that appears on a press, and notes how its canvas is drawn.
 */
#include "bridge/input/joystick_serialized.hpp"

#include "platform/ui/canvas.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

std::any JoystickSerialized::GetComponentData(Nuvak::Ecs::World&) {
  if (joystickType != JoystickComp::JoystickType::Static && knobContainer)
    knobContainer->gameObject().setActive(false);
  JoystickComp joystick;
  joystick.knobContainerContainer = knobContainerContainer;
  joystick.knobContainer = knobContainer;
  joystick.knob = knob;
  joystick.joystickType = joystickType;
  // Without an area rectangle there is no canvas to ask, and the joystick counts as not being an
  // overlay.
  const plat::Canvas* canvas =
      knobContainerContainer ? knobContainerContainer->gameObject().getComponentInParent<plat::Canvas>(true)
                             : nullptr;
  joystick.screenSpaceOverlay =
      canvas != nullptr && canvas->renderMode() == plat::RenderMode::ScreenSpaceOverlay;
  return joystick;
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
