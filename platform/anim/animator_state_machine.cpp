/*
 * Steps each layer's playback through the states of the controller. update() sends every layer to
 * updateLayer, which either moves a running fade along or advances the current state and tests its
 * transitions; one that passes conditionsHold and exitTimeReached goes to fire, and fire and
 * crossFade both hand over to startFade. Ids from callers are first turned into indices by
 * findState and findParameter, and an error returns before any playback or value changes. Layers
 * share one set of parameter values, so a trigger consumed by one layer is already clear for the
 * layers after it in the same update.
 */
#include "platform/anim/animator_state_machine.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.hpp"

namespace plat {

namespace {

// Where in (t0, t1] the exit time was reached; false when it was not.
bool exitTimeReached(const AnimatorController::State& state, float exitTime, float t0, float t1, float& at) {
  if (!state.loop) {
    if (t1 < exitTime) return false;
    // When the state was already at or past the exit time before this advance, the point is t1, so
    // no time is carried over; otherwise waiting for a condition long after the exit time would
    // skip into the next state.
    at = t0 < exitTime ? exitTime : t1;
    return true;
  }
  // An exit time of 1 or more is an absolute point that a looping state crosses once, not once per
  // pass.
  if (exitTime >= 1.0f) {
    at = exitTime;
    return t0 < exitTime && exitTime <= t1;
  }
  // Finds the first pass + exitTime that lies strictly after t0. With exitTime 0.75, t0 = 1.5
  // gives floor(0.75) + 1 = 1, so 1.75; t0 = 0.75 also gives 1.75, because that point belonged to
  // the advance before. The max keeps a negative start time from exiting before exitTime itself.
  const float pass = std::max(0.0f, std::floor(t0 - exitTime) + 1.0f);
  at = pass + exitTime;
  return at <= t1;
}

}  // namespace

void AnimatorStateMachine::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Indices and values belong to the old controller, so both lists go before the null check; with
  // no controller layerCount() is then 0 and update does nothing.
  layers_.clear();
  values_.clear();
  if (!controller_) return;
  for (const auto& layer : controller_->layers()) {
    LayerPlayback playback;
    // An unknown default state falls back to the first one. A layer without states also gets 0,
    // which is not a valid index there, so updateLayer and currentState test for empty states
    // first.
    playback.current = std::max(0, layer.indexOfState(layer.defaultStateHash));
    layers_.push_back(playback);
  }
  for (const auto& parameter : controller_->parameters())
    values_.push_back(parameter.type == AnimatorController::ParameterType::Bool && parameter.defaultBool ? 1
                                                                                                         : 0);
}

const AnimatorController::Layer& AnimatorStateMachine::layerData(int layer) const {
  return controller_->layers()[static_cast<std::size_t>(layer)];
}

const AnimatorController::State& AnimatorStateMachine::state(int layer, int index) const {
  return layerData(layer).states[static_cast<std::size_t>(index)];
}

AnimatorError AnimatorStateMachine::findState(int stateNameHash, int layer, int& index) const {
  if (!controller_) return AnimatorError::NoController;
  if (layer < 0 || layer >= layerCount()) return AnimatorError::NoLayer;
  // On NoState index is left at -1, so callers must check the error before using it.
  index = layerData(layer).indexOfState(stateNameHash);
  return index < 0 ? AnimatorError::NoState : AnimatorError::None;
}

AnimatorError AnimatorStateMachine::findParameter(int id, AnimatorController::ParameterType type,
                                                  int& index) const {
  if (!controller_) return AnimatorError::NoController;
  index = controller_->indexOfParameter(id);
  if (index < 0) return AnimatorError::NoParameter;
  // The type check keeps setBool from touching a trigger and setTrigger from touching a bool,
  // though both live in values_.
  if (controller_->parameters()[static_cast<std::size_t>(index)].type != type)
    return AnimatorError::WrongParameterType;
  return AnimatorError::None;
}

AnimatorError AnimatorStateMachine::play(int stateNameHash, int layer, float normalizedTime) {
  int index = 0;
  if (AnimatorError error = findState(stateNameHash, layer, index); error != AnimatorError::None)
    return error;
  LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  const bool carryOn = normalizedTime == -std::numeric_limits<float>::infinity();
  // Only a carry-on request for the state already current keeps its time; any other call restarts
  // it, even in the same state.
  if (!(carryOn && playback.current == index)) {
    playback.current = index;
    playback.time = carryOn || std::isnan(normalizedTime) ? 0.0f : normalizedTime;
  }
  playback.fading = false;
  return AnimatorError::None;
}

AnimatorError AnimatorStateMachine::crossFade(int stateNameHash, float normalizedTransitionDuration,
                                              int layer, float normalizedTimeOffset) {
  int index = 0;
  if (AnimatorError error = findState(stateNameHash, layer, index); error != AnimatorError::None)
    return error;
  const float offset = std::isnan(normalizedTimeOffset) ? 0.0f : normalizedTimeOffset;
  // Written as a negated comparison so that a NaN duration also switches at once.
  if (!(normalizedTransitionDuration > 0.0f)) return play(stateNameHash, layer, offset);
  // The share is of the target's length: 0.25 into a state of 2 s fades for 0.5 s. No time is
  // carried, as no exit point was passed.
  startFade(layer, index, normalizedTransitionDuration * state(layer, index).length, offset, 0.0f);
  return AnimatorError::None;
}

AnimatorError AnimatorStateMachine::setBool(int id, bool value) {
  int index = 0;
  AnimatorError error = findParameter(id, AnimatorController::ParameterType::Bool, index);
  if (error == AnimatorError::None) values_[static_cast<std::size_t>(index)] = value ? 1 : 0;
  return error;
}

bool AnimatorStateMachine::getBool(int id, AnimatorError* error) const {
  int index = 0;
  AnimatorError found = findParameter(id, AnimatorController::ParameterType::Bool, index);
  if (error != nullptr) *error = found;
  return found == AnimatorError::None && values_[static_cast<std::size_t>(index)] != 0;
}

AnimatorError AnimatorStateMachine::setTrigger(int id) {
  int index = 0;
  AnimatorError error = findParameter(id, AnimatorController::ParameterType::Trigger, index);
  if (error == AnimatorError::None) values_[static_cast<std::size_t>(index)] = 1;
  return error;
}

AnimatorError AnimatorStateMachine::resetTrigger(int id) {
  int index = 0;
  AnimatorError error = findParameter(id, AnimatorController::ParameterType::Trigger, index);
  if (error == AnimatorError::None) values_[static_cast<std::size_t>(index)] = 0;
  return error;
}

void AnimatorStateMachine::update(float deltaTime) {
  // The comparison is false for NaN too, so a bad frame time never reaches the stored times.
  const float dt = deltaTime > 0.0f ? deltaTime : 0.0f;
  for (int layer = 0; layer < layerCount(); ++layer) updateLayer(layer, dt);
}

void AnimatorStateMachine::updateLayer(int layer, float deltaTime) {
  if (layerData(layer).states.empty()) return;
  LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  const AnimatorController::State& current = state(layer, playback.current);
  if (playback.fading) {
    // The source keeps moving during the fade, each state at the pace of its own length, while the
    // fade itself counts in seconds.
    playback.time += deltaTime / current.length;
    playback.nextTime += deltaTime / state(layer, playback.next).length;
    playback.fadeElapsed += deltaTime;
    // Time beyond the end of the fade is already in nextTime, so nothing is lost. The new state's
    // transitions are first tested on the next update, since this branch returns either way.
    if (playback.fadeElapsed >= playback.fadeDuration) {
      playback.current = playback.next;
      playback.time = playback.nextTime;
      playback.fading = false;
    }
    return;
  }
  const float t0 = playback.time;
  const float t1 = t0 + deltaTime / current.length;
  playback.time = t1;
  for (const auto& transition : current.transitions) {
    // Conditions come first; a failed transition only passes the turn to the next in the list.
    if (!conditionsHold(transition)) continue;
    float carried = 0.0f;
    if (transition.hasExitTime) {
      float at = 0.0f;
      if (!exitTimeReached(current, transition.exitTime, t0, t1, at)) continue;
      // Converts the overshoot to seconds, because the target may have another length: t1 = 1.0
      // past an exit at 0.75 in a 2 s state carries 0.5 s.
      carried = (t1 - at) * current.length;
    }
    fire(layer, transition, carried);
    return;
  }
}

bool AnimatorStateMachine::conditionsHold(const AnimatorController::Transition& transition) const {
  for (const auto& condition : transition.conditions) {
    const int index = controller_->indexOfParameter(condition.parameterHash);
    // A condition on an unknown parameter blocks the transition. fire relies on this when it
    // indexes parameters without a check of its own.
    if (index < 0) return false;
    const bool set = values_[static_cast<std::size_t>(index)] != 0;
    if (set != (condition.mode == AnimatorController::ConditionMode::If)) return false;
  }
  return true;
}

void AnimatorStateMachine::fire(int layer, const AnimatorController::Transition& transition,
                                float carriedSeconds) {
  const int target = layerData(layer).indexOfState(transition.destinationHash);
  // Tested before the triggers are cleared, so a transition without a target leaves them set and
  // the layer where it was.
  if (target < 0) {
    base::Log::error("Animator controller \"" + controller_->name() +
                     "\": a transition leads to the unknown state \"" + transition.destination + "\"");
    return;
  }
  for (const auto& condition : transition.conditions) {
    const int index = controller_->indexOfParameter(condition.parameterHash);
    if (controller_->parameters()[static_cast<std::size_t>(index)].type ==
        AnimatorController::ParameterType::Trigger)
      values_[static_cast<std::size_t>(index)] = 0;
  }
  startFade(layer, target, transition.duration * state(layer, target).length, 0.0f, carriedSeconds);
}

void AnimatorStateMachine::startFade(int layer, int target, float duration, float offset,
                                     float carriedSeconds) {
  LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  const float targetLength = state(layer, target).length;
  // When the carried time covers the whole fade, it is skipped: a 0.2 s fade with 0.3 s carried
  // into a 1.5 s state starts that state at offset + 0.2.
  if (!(duration > 0.0f) || carriedSeconds >= duration) {
    playback.current = target;
    playback.time = offset + carriedSeconds / targetLength;
    playback.fading = false;
    return;
  }
  // current and time are left alone, so the source plays on; a fade already running just has its
  // target and clock replaced.
  playback.fading = true;
  playback.next = target;
  playback.nextTime = offset + carriedSeconds / targetLength;
  playback.fadeElapsed = carriedSeconds;
  playback.fadeDuration = duration;
}

AnimatorStateInfo AnimatorStateMachine::info(int layer, int stateIndex, float time) const {
  const AnimatorController::State& s = state(layer, stateIndex);
  return AnimatorStateInfo{s.nameHash, time, s.length, s.loop};
}

AnimatorStateInfo AnimatorStateMachine::currentState(int layer) const {
  if (layer < 0 || layer >= layerCount() || layerData(layer).states.empty()) return {};
  const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  return info(layer, playback.current, playback.time);
}

AnimatorStateInfo AnimatorStateMachine::nextState(int layer) const {
  if (!isInTransition(layer)) return {};
  const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  return info(layer, playback.next, playback.nextTime);
}

bool AnimatorStateMachine::isInTransition(int layer) const {
  // The range test must come first, as it guards the index into layers_; nextState relies on it as
  // well.
  return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].fading;
}

}  // namespace plat
