#pragma once
// A script component: the game's behaviour code. On top of the component
// lifecycle it receives, while enabled and active in the hierarchy:
//   start       once, before its first update (it may return a routine),
//   update      every frame, in the order scripts were awoken,
//   fixedUpdate every fixed step, lateUpdate every frame after the updates,
//   onGui       in the frame's GUI pass,
// and the physics and animator calls that those libraries deliver.
//
// Engine routines belong to the script that started them: they stop when its
// object is deactivated or destroyed (not when the script is merely disabled).

#include "base/enumerator.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/routine.hpp"

namespace plat {

namespace detail {
class RoutineRunner;
}

// Defined by the physics and physics2d libraries.
class Collider;
class Collider2D;
class Collision;

class Script : public Behaviour {
 public:
  /// Runs the routine at once up to its first suspension, then steps it in the
  /// frame's routine phases. On an object that is not active in the hierarchy it
  /// logs an error and does not start (an empty handle is returned).
  Routine startRoutine(base::Enumerator routine);
  /// Stops a routine of this script (no effect when it has ended).
  void stopRoutine(Routine routine);
  void stopAllRoutines();

  // Delivered by the physics libraries after each fixed step, to the scripts on
  // the collider's object and on its body's object.
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  /// Delivered by an animator on this object during its inverse-kinematics pass.
  virtual void onAnimatorIk(int /*layer*/) {}

  /// Whether start has run.
  bool started() const { return started_; }

 protected:
  Script() = default;
  Script(const Script& other) : Behaviour(other) {}

  /// Returning a routine (a coroutine body) starts it as if by startRoutine.
  virtual base::Enumerator start() { return {}; }
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onGui() {}

 private:
  friend class detail::Lifecycle;
  friend class detail::RoutineRunner;
  bool started_ = false;
  int routineCount_ = 0;
  int awakeIndex_ = -1;
};

}  // namespace plat
