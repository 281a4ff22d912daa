/*
 * Answers the input handler's questions by asking the engine anew at each call; it keeps no state
 * of its own.
 */
#include "bridge/input/yondra_input_handler.hpp"

#include "platform/core/application.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

bool YondraInputHandler::InputOnUI() {
  const plat::UiEventSystem* events = plat::UiEventSystem::current();
  if (events == nullptr) return false;
  // The UI test needs the id of the pointer to look up: 0 is the first touch, while the mouse has
  // an id of its own.
  return events->isPointerOverUi(
      plat::Application::isMobilePlatform() ? 0 : plat::UiEventSystem::kMousePointerId);
}

bool YondraInputHandler::FingerDownThisFrame() { return plat::Input::getMouseButtonDown(0); }
plat::Vector3 YondraInputHandler::FingerScreenPos() { return plat::Input::mousePosition(); }
bool YondraInputHandler::FingerDown() { return plat::Input::getMouseButton(0); }
bool YondraInputHandler::IsFingerUpThisFrame() { return plat::Input::getMouseButtonUp(0); }

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
