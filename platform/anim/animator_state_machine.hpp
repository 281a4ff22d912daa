#pragma once
// The playback of an animator controller: per layer the current state, its
// normalized time and a cross-fade in progress; the parameter values. Plain
// value, advanced by its owner (the Animator component) with the frame time.
//
// Rules:
// - Every state's normalized time grows by deltaTime / length; it passes 1 and
//   goes on (a looping state counts passes; a non-looping one holds its pose).
// - While no cross-fade runs, the current state's transitions are tested in
//   order after each advance; the first whose conditions hold and whose exit
//   time (if any) was reached fires. Per layer at most one transition fires per
//   advance.
// - Exit time e is reached on a non-looping state once its normalized time is
//   at least e; on a looping state when the advance crosses e (e >= 1) or any
//   k + e, k = 0, 1, 2... (e < 1), so the latter gets one chance per pass.
// - Firing consumes the triggers its conditions test; other triggers stay set
//   until a transition uses them; bools stay until changed.
// - A cross-fade of share d to state S lasts d x S.length seconds; S starts at
//   its offset and advances during the fade. Until the fade ends the current
//   state stays the source and S is the next state; then S becomes current.
//   Time past an exit point is carried into the fade.
// - play() switches at once and cancels a fade; crossFade() during a fade
//   replaces its target.
// - A layer without states plays nothing.

#include <memory>
#include <vector>

#include "platform/anim/animator_controller.hpp"
#include "platform/anim/animator_state_info.hpp"

namespace plat {

enum class AnimatorError { None, NoController, NoLayer, NoState, NoParameter, WrongParameterType };

class AnimatorStateMachine {
 public:
  /// Starts every layer in its default state at time 0, parameters at their
  /// defaults. Null stops everything.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  int layerCount() const { return static_cast<int>(layers_.size()); }

  /// Switches the layer to the state at the normalized time. A negative-infinite
  /// time means: from 0, or carry on when that state is already current.
  AnimatorError play(int stateNameHash, int layer, float normalizedTime);
  /// Cross-fades the layer to the state over a share of its length, entering it
  /// at the normalized offset. A share of 0 or less plays it at once.
  AnimatorError crossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                          float normalizedTimeOffset);

  AnimatorError setBool(int id, bool value);
  /// The bool's value; false (with the error) when there is no such bool.
  bool getBool(int id, AnimatorError* error = nullptr) const;
  AnimatorError setTrigger(int id);
  AnimatorError resetTrigger(int id);

  /// Advances every layer by deltaTime seconds (negative counts as 0).
  void update(float deltaTime);

  /// The current state of the layer (empty info when there is no such layer).
  AnimatorStateInfo currentState(int layer) const;
  /// The state being faded to (empty info when no fade runs).
  AnimatorStateInfo nextState(int layer) const;
  bool isInTransition(int layer) const;

 private:
  struct LayerPlayback {
    int current = 0;
    float time = 0.0f;
    bool fading = false;
    int next = 0;
    float nextTime = 0.0f;
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
  };

  const AnimatorController::Layer& layerData(int layer) const;
  const AnimatorController::State& state(int layer, int index) const;
  AnimatorError findState(int stateNameHash, int layer, int& index) const;
  AnimatorError findParameter(int id, AnimatorController::ParameterType type, int& index) const;
  AnimatorStateInfo info(int layer, int stateIndex, float time) const;
  void updateLayer(int layer, float deltaTime);
  bool conditionsHold(const AnimatorController::Transition& transition) const;
  void fire(int layer, const AnimatorController::Transition& transition, float carriedSeconds);
  void startFade(int layer, int target, float duration, float offset, float carriedSeconds);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerPlayback> layers_;
  // Bool values and set triggers, parallel to the controller's parameters.
  std::vector<int> values_;
};

}  // namespace plat
