/*
 * Samples the pointer once per PreUpdate and passes the result to joysticks and listeners. Awake
 * must run first, since it sets the dpi that Sample divides by. PreUpdate depends on its order:
 * Sample fills inputData, UpdateJoystick derives each joystick's state from it, and only then do
 * listeners receive copies, so they see the current frame. Press state carries over between frames
 * in inputData and in each joystick's joystickInputData.
 */
#include "bridge/input/input_system.hpp"

#include <cmath>

#include "base/log.hpp"
#include "bridge/input/yondra_input_handler.hpp"
#include "ecs/iterator.hpp"
#include "ecs/world.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/screen.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/rect_transform_utility.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

using Nuvak::Ecs::Entity;
using plat::Vector2;
using plat::Vector3;
using JoystickType = JoystickComp::JoystickType;

namespace {

// Stands in when the screen reports no positive dpi, which keeps the division in Sample finite. A
// move of 64 pixels then counts as 0.5 inch.
constexpr float kFallbackDpi = 128.0f;

// v / |v|, zero when |v| is 1e-5 or less.
Vector2 DirectionOf(Vector2 v) {
  const float length = v.magnitude();
  return length > 1e-5f ? v / length : Vector2::zero();
}

}  // namespace

InputSystem::InputSystem() : inputHandler(std::make_unique<YondraInputHandler>()) {}

void InputSystem::Awake() {
  const float dpi = plat::Screen::dpi();
  inputData.dpi = dpi > 0.0f ? dpi : kFallbackDpi;
  if (plat::UiEventSystem::current() == nullptr)
    plat::GameObject::create("EventSystem - Created by InputSystem").addComponent<plat::UiEventSystem>();
  // With exactly one joystick there is no doubt which one a listener means, so listeners without a
  // list get it. Its inputs list gets one entry as well, because PreUpdate pairs the two by index.
  if (joystickFilter.NumberOfEntities() == 1) {
    Nuvak::Ecs::Iterator::Iterate(joystickFilter, joystickListenerFilter,
                                  [](Entity joystick, JoystickComp&, Entity, JoystickListenerComp& listener) {
                                    if (!listener.joystickEntities.empty()) return;
                                    listener.joystickEntities = {joystick};
                                    listener.inputs = {JoystickInputData{}};
                                  });
  }
}

void InputSystem::PreUpdate() {
  Sample();
  joystickFilter.ForEach([this](JoystickComp& joystick) { UpdateJoystick(joystick); });
  inputListenerFilter.ForEach([this](InputListenerComp& listener) { listener.input = inputData; });
  joystickListenerFilter.ForEach([](JoystickListenerComp& listener) {
    const std::size_t n = std::min(listener.joystickEntities.size(), listener.inputs.size());
    for (std::size_t i = 0; i < n; ++i) {
      const Entity joystick = listener.joystickEntities[i];
      // A joystick that has died or lost its component leaves the listener's previous sample in
      // place.
      if (joystick.IsAlive() && joystick.HasComponent<JoystickComp>())
        listener.inputs[i] = joystick.GetComponent<JoystickComp>().joystickInputData;
    }
  });
}

void InputSystem::Sample() {
  inputData.isFingerDownThisFrame = false;
  inputData.isFingerUpThisFrame = false;
  inputData.isOnUI = inputHandler->InputOnUI();
  if (inputHandler->FingerDownThisFrame()) {
    inputData.isFingerDownThisFrame = true;
    // Moving the stored position to the press point keeps the jump between touches out of the
    // delta: lifting at x = 100 and pressing at x = 500 gives no 400-pixel movement.
    inputData.inputScreenPosStart = inputData.inputScreenPos = inputHandler->FingerScreenPos();
    // Decided only when the press begins; sliding onto the UI later does not clear it.
    if (!inputData.isOnUI) inputData.isFingerDownNoUI = true;
  }
  inputData.isFingerDown = inputHandler->FingerDown();
  const Vector3 position = inputHandler->FingerScreenPos();
  inputData.deltaMovementInch =
      Vector2(position.x - inputData.inputScreenPos.x, position.y - inputData.inputScreenPos.y) /
      inputData.dpi;
  inputData.inputScreenPos = position;
  if (inputHandler->IsFingerUpThisFrame()) {
    inputData.isFingerUpThisFrame = true;
    // The release overrides FingerDown. A tap that starts and ends within one sample leaves both
    // ThisFrame flags set and isFingerDown false.
    inputData.isFingerDown = false;
    inputData.isFingerDownNoUI = false;
  }
}

void InputSystem::UpdateJoystick(JoystickComp& joystick) const {
  JoystickInputData& state = joystick.joystickInputData;
  plat::RectTransform* area = joystick.knobContainerContainer.get();
  plat::RectTransform* base = joystick.knobContainer.get();
  plat::RectTransform* knob = joystick.knob.get();
  if (area == nullptr || base == nullptr || knob == nullptr) return;
  // An overlay canvas lies directly in screen space, so its rectangle tests take no camera.
  const plat::Camera* camera = joystick.screenSpaceOverlay ? nullptr : plat::Camera::main();
  const Vector2 pointer(inputData.inputScreenPos.x, inputData.inputScreenPos.y);
  const bool dynamic = joystick.joystickType != JoystickType::Static;

  state.inputStartedThisFrame = false;
  state.inputEndedThisFrame = false;
  if (inputData.isFingerDownThisFrameNoUI()) {
    // A dynamic base jumps to the press and appears there; a static one stays put and starts only
    // when the press lands inside its rectangle.
    if (dynamic) {
      state.inputStarted = state.inputStartedThisFrame = true;
      Vector2 local = Vector2(base->localPosition().x, base->localPosition().y);
      plat::RectTransformUtility::screenPointToLocalPointInRectangle(*area, pointer, camera, local);
      base->setLocalPosition(Vector3(local.x, local.y, 0.0f));
      base->gameObject().setActive(true);
    } else if (plat::RectTransformUtility::rectangleContainsScreenPoint(*base, pointer, camera)) {
      state.inputStarted = state.inputStartedThisFrame = true;
    }
  }
  if (!state.inputStarted) return;

  // The finger can be up without a release seen in this sample, so inputEndedByFingerUp records
  // which case ended the drag.
  if (!inputData.isFingerDown) {
    state.inputStarted = false;
    state.inputEndedThisFrame = true;
    state.inputEndedByFingerUp = inputData.isFingerUpThisFrame;
    if (dynamic) base->gameObject().setActive(false);
    knob->setAnchoredPosition(Vector2::zero());
    state.inputAngle = 0.0f;
    state.inputDirection = Vector2::zero();
    return;
  }

  const float radius = base->rect().width * 0.5f;
  // Written as a negation so that a NaN radius is caught along with zero, before the division by
  // radius below.
  if (!(radius > 0.0f)) {
    if (state.inputStartedThisFrame)
      base::Log::error("InputSystem: the joystick base " + base->gameObject().name() +
                       " has no width; the joystick gives no direction");
    knob->setAnchoredPosition(Vector2::zero());
    state.inputAngle = 0.0f;
    state.inputDirection = Vector2::zero();
    return;
  }
  Vector2 v = Vector2::zero();
  plat::RectTransformUtility::screenPointToLocalPointInRectangle(*base, pointer, camera, v);
  const float length = v.magnitude();
  // The floating base is pulled along by the excess: with radius 100 and the pointer 150 from the
  // centre it moves 50 towards the pointer.
  if (joystick.joystickType == JoystickType::DynamicAndFloating && length > radius) {
    const Vector2 drag = DirectionOf(v) * (length - radius);
    base->setLocalPosition(base->localPosition() + Vector3(drag.x, drag.y, 0.0f));
  }
  // The knob stops at the rim. With radius 100, a length of 150 gives an offset of 100 and a
  // direction of length 1; a length of 50 gives 0.5.
  const Vector2 offset = DirectionOf(v) * std::min(length, radius);
  knob->setAnchoredPosition(offset);
  state.inputDirection = offset / radius;
  const float angle = Vector2::angle(Vector2(0.0f, 1.0f), state.inputDirection);
  // The angle from straight up is taken as unsigned, so x supplies the side: right is positive,
  // left negative, and x = 0 takes the negated branch.
  state.inputAngle = state.inputDirection.x > 0.0f ? angle : -angle;
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
