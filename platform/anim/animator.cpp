/*
 * Advances the enabled animators once per frame and turns the state machine's error codes into log
 * lines. onEnable enters an animator in a shared static list and installs one player hook; that
 * hook runs updateAll, which calls update on the entries still active. update moves the state
 * machine on and then runs the inverse-kinematics scripts. The playback and parameter methods hand
 * the machine's result to report, while the layer queries check the layer first. The controller
 * field and the machine's own controller must agree, which the copy constructor, the setter and
 * awake see to.
 */
#include "platform/anim/animator.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/player.hpp"
#include "platform/core/script.hpp"
#include "platform/core/time.hpp"

namespace plat {

namespace {

// Animators advance first in the animation phase, before particles and audio.
constexpr int kAnimatorHookOrder = 0;

std::string named(std::string_view kind, std::string_view name) {
  return std::string(kind) + " \"" + std::string(name) + "\"";
}

std::string hashed(std::string_view kind, int id) {
  return std::string(kind) + " with id " + std::to_string(id);
}

}  // namespace

// The machine is not copied but built new and given the shared controller, so the clone takes over
// neither the current state nor the parameter values. It joins the update list through its own
// onEnable.
Animator::Animator(const Animator& other) : Behaviour(other), controller_(other.controller_) {
  machine_.setController(controller_);
}

void Animator::setRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  machine_.setController(controller_);
}

// Authored data writes the field without going through the setter. The comparison keeps a machine
// that already has this controller from being restarted, which would lose a state or parameter set
// before waking.
void Animator::awake() {
  if (machine_.controller() != controller_) machine_.setController(controller_);
}

void Animator::onEnable() {
  // A static local is initialised once per program, so later enables do not add the hook again;
  // the comma expression only supplies a value to store.
  static const bool hookInstalled =
      (Player::addHook(PlayerPhase::Animation, &Animator::updateAll, kAnimatorHookOrder), true);
  (void)hookInstalled;
  // Removing its own entry first keeps an animator from being listed twice, which would advance it
  // twice per frame. Re-enabling therefore moves it to the end of the order.
  std::erase_if(enabledAnimators_, [this](const Ref<Animator>& a) { return !a || a.get() == this; });
  enabledAnimators_.emplace_back(this);
}

void Animator::updateAll() {
  // A snapshot: inverse-kinematics scripts may enable, disable or destroy animators.
  const std::vector<Ref<Animator>> animators = enabledAnimators_;
  const float dt = Time::deltaTime();
  // The test is made at each animator's turn, so one disabled by an earlier animator's script is
  // skipped in this same frame. One enabled during the loop is not in the snapshot and waits for
  // the next frame.
  for (const Ref<Animator>& animator : animators)
    if (animator && animator->isActiveAndEnabled()) animator->update(dt);
  // Disabled animators leave the list here, after the pass; onEnable enters them again.
  std::erase_if(enabledAnimators_, [](const Ref<Animator>& a) { return !a || !a->isActiveAndEnabled(); });
}

void Animator::update(float deltaTime) {
  machine_.update(deltaTime);
  if (!controller_) return;
  const auto& layers = controller_->layers();
  // Without a layer that wants the pass, the script lookup below is saved.
  if (std::none_of(layers.begin(), layers.end(), [](const auto& l) { return l.ikPass; })) return;
  // Held as Ref because one script's callback may destroy another; the loop tests each again
  // before calling it.
  std::vector<Ref<Script>> scripts;
  for (Script* script : getComponents<Script>()) scripts.emplace_back(script);
  // Scripts are called layer by layer in ascending order: with the pass on layers 0 and 2 and
  // three active scripts, there are six calls, the first three with 0.
  for (std::size_t layer = 0; layer < layers.size(); ++layer) {
    if (!layers[layer].ikPass) continue;
    for (const Ref<Script>& script : scripts)
      if (script && script->isActiveAndEnabled()) script->onAnimatorIk(static_cast<int>(layer));
  }
}

// The layer appears only in the two messages about layers and states, which is why the parameter
// methods can pass 0.
void Animator::report(AnimatorError error, const std::string& what, int layer) const {
  const std::string prefix = "Animator on \"" + gameObject().name() + "\": ";
  switch (error) {
    case AnimatorError::None:
      return;
    case AnimatorError::NoController:
      base::Log::error(prefix + "no controller is assigned");
      return;
    case AnimatorError::NoLayer:
      base::Log::error(prefix + "layer " + std::to_string(layer) + " does not exist");
      return;
    case AnimatorError::NoState:
      base::Log::error(prefix + what + " does not exist on layer " + std::to_string(layer));
      return;
    case AnimatorError::NoParameter:
      base::Log::error(prefix + what + " does not exist");
      return;
    case AnimatorError::WrongParameterType:
      base::Log::error(prefix + what + " is of another type");
      return;
  }
}

// The controller is tested first, so that a missing one is reported as such and not as a missing
// layer. With two layers, 0 and 1 pass, while -1 and 2 are logged.
bool Animator::checkLayer(int layer) const {
  if (!controller_) {
    report(AnimatorError::NoController, {}, layer);
    return false;
  }
  if (layer < 0 || layer >= layerCount()) {
    report(AnimatorError::NoLayer, {}, layer);
    return false;
  }
  return true;
}

// Keeps the readable name for the message; the overload taking a hash can only report the number.
void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
  report(machine_.play(stringToHash(stateName), layer, normalizedTime), named("state", stateName), layer);
}

void Animator::play(int stateNameHash, int layer, float normalizedTime) {
  report(machine_.play(stateNameHash, layer, normalizedTime), hashed("state", stateNameHash), layer);
}

void Animator::crossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  report(
      machine_.crossFade(stringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset),
      named("state", stateName), layer);
}

void Animator::crossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  report(machine_.crossFade(stateNameHash, normalizedTransitionDuration, layer, normalizedTimeOffset),
         hashed("state", stateNameHash), layer);
}

void Animator::setBool(std::string_view name, bool value) {
  report(machine_.setBool(stringToHash(name), value), named("bool parameter", name), 0);
}

void Animator::setBool(int id, bool value) {
  report(machine_.setBool(id, value), hashed("bool parameter", id), 0);
}

bool Animator::getBool(std::string_view name) const {
  // The return value is taken by the parameter's value, so the error comes back through a pointer.
  AnimatorError error = AnimatorError::None;
  const bool value = machine_.getBool(stringToHash(name), &error);
  report(error, named("bool parameter", name), 0);
  return value;
}

bool Animator::getBool(int id) const {
  AnimatorError error = AnimatorError::None;
  const bool value = machine_.getBool(id, &error);
  report(error, hashed("bool parameter", id), 0);
  return value;
}

void Animator::setTrigger(std::string_view name) {
  report(machine_.setTrigger(stringToHash(name)), named("trigger parameter", name), 0);
}

void Animator::setTrigger(int id) { report(machine_.setTrigger(id), hashed("trigger parameter", id), 0); }

void Animator::resetTrigger(std::string_view name) {
  report(machine_.resetTrigger(stringToHash(name)), named("trigger parameter", name), 0);
}

void Animator::resetTrigger(int id) { report(machine_.resetTrigger(id), hashed("trigger parameter", id), 0); }

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
  // A bad layer is logged and answered with an empty info, without asking the machine.
  return checkLayer(layer) ? machine_.currentState(layer) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::getNextAnimatorStateInfo(int layer) const {
  return checkLayer(layer) ? machine_.nextState(layer) : AnimatorStateInfo{};
}

bool Animator::isInTransition(int layer) const { return checkLayer(layer) && machine_.isInTransition(layer); }

}  // namespace plat
