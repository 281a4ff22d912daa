#pragma once
// Plays an AnimatorController on its object (see AnimatorStateMachine for the
// rules of states, transitions and cross-fades). While enabled and active it
// advances in every frame's animation phase by the scaled frame time, then runs
// the inverse-kinematics pass of each layer that asks for one: onAnimatorIk(layer)
// on every active script of its object. Disabling it pauses it where it is.
//
// States and parameters are named or given by stringToHash id. A name or id the
// controller does not have, a parameter of the other type, a missing layer or a
// missing controller log an error naming the object and change nothing.

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.hpp"
#include "platform/anim/animator_state_info.hpp"
#include "platform/anim/animator_state_machine.hpp"
#include "platform/anim/string_to_hash.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace plat {

class Animator : public Behaviour {
 public:
  /// From the start of the state, or carrying on when it already plays.
  static constexpr float kCarryOn = -std::numeric_limits<float>::infinity();

  Animator() = default;
  /// A copy for a clone: the same controller, started afresh.
  Animator(const Animator& other);

  static int stringToHash(std::string_view name) { return plat::stringToHash(name); }

  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
  /// Every layer restarts in its default state, parameters at their defaults.
  void setRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

  void play(std::string_view stateName, int layer = 0, float normalizedTime = kCarryOn);
  void play(int stateNameHash, int layer = 0, float normalizedTime = kCarryOn);
  void crossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = 0,
                 float normalizedTimeOffset = 0.0f);
  void crossFade(int stateNameHash, float normalizedTransitionDuration, int layer = 0,
                 float normalizedTimeOffset = 0.0f);

  void setBool(std::string_view name, bool value);
  void setBool(int id, bool value);
  bool getBool(std::string_view name) const;
  bool getBool(int id) const;
  void setTrigger(std::string_view name);
  void setTrigger(int id);
  void resetTrigger(std::string_view name);
  void resetTrigger(int id);

  AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
  /// The state being cross-faded to (empty when none).
  AnimatorStateInfo getNextAnimatorStateInfo(int layer) const;
  bool isInTransition(int layer) const;
  int layerCount() const { return machine_.layerCount(); }

  /// Advances by deltaTime and runs the inverse-kinematics passes, as a frame does.
  void update(float deltaTime);

  template <class V>
  void fields(V& v) {
    v("controller", controller_);
  }

 protected:
  void awake() override;
  void onEnable() override;

 private:
  static void updateAll();
  // Logs the error (if any) for an operation on `what` ("state \"Idle\"", "parameter with id 7").
  void report(AnimatorError error, const std::string& what, int layer) const;
  bool checkLayer(int layer) const;

  // Authored data may set the field before the animator wakes; awake takes it up.
  std::shared_ptr<AnimatorController> controller_;
  AnimatorStateMachine machine_;

  static inline std::vector<Ref<Animator>> enabledAnimators_;
};

}  // namespace plat
