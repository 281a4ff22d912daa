#pragma once
// One sequence of tween steps played on a scene object's transform.
//
// Update advances the running step by the time given; time that overshoots a
// step is carried into the next one, across loop boundaries and ping-pong
// turns, so an animation ends at the same moment whatever the frame rate. A
// step reached at its end is applied at normalised time 1 (its callback runs);
// a backward pass replays the steps in reverse, applying each at its start.
//
// Loop counts: None and Loop keep the given count, PingPong doubles it (each
// direction is a pass); the pass that ends while the count is 1 ends the
// timeline, and a count of 0 never does. A negative count is taken as 0, and
// the count never runs below 0.
//
// Two cases end in a defined way where plain looping would not: a timeline
// without steps is done at its first update whatever its loop type, and an
// endless timeline whose total duration is 0 makes at most one pass per
// update (its passes would never use up any time).
//
// A step callback that kills the entity (outside a filter walk, where the
// destroy is not deferred) stops the update at once.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "bridge/tween/i_tween.hpp"
#include "ecs/entity.hpp"
#include "platform/core/transform.hpp"

namespace Nuvak::Tween {

class IPositionTween;
class IRotationTween;
class IScaleTween;
class ICallbackTween;

class TimeLine {
 public:
  enum class LoopType { None = 0, Loop = 1, PingPong = 2 };
  /// Authored data names the loop types.
  friend std::span<const std::string_view> fieldEnumNames(LoopType) {
    static constexpr std::string_view names[] = {"None", "Loop", "PingPong"};
    return names;
  }

  TimeLine(bool local, LoopType loopType, int loopCounter);

  /// Appends a step and adds its duration to totalDuration.
  void AddTween(std::shared_ptr<ITween> tween, float duration);
  /// Advances by deltaTime and writes the pose to the transform: local position
  /// and rotation when `local`, else world ones; always the local scale.
  void Update(Nuvak::Ecs::Entity& entity, float deltaTime, plat::Transform& transform);
  /// Finished; a finished timeline is never restarted.
  bool Done() const { return done; }

  std::int32_t currentIdx = 0;
  float currentTime = 0.0f;
  std::vector<std::shared_ptr<ITween>> tweens;
  std::vector<float> durations;
  float totalDuration = 0.0f;
  bool local;
  bool reverse = false;
  LoopType loopType;
  std::int32_t loopCounter;

 private:
  struct Pose {
    plat::Vector3 position;
    plat::Quaternion rotation;
    plat::Vector3 scale;
  };
  // The interfaces each step implements, found once when it is added.
  struct Channels {
    IPositionTween* position = nullptr;
    IRotationTween* rotation = nullptr;
    IScaleTween* scale = nullptr;
    ICallbackTween* callback = nullptr;
  };

  void ForwardStep(Nuvak::Ecs::Entity& entity, float deltaTime, Pose& pose);
  void BackwardStep(Nuvak::Ecs::Entity& entity, float deltaTime, Pose& pose);
  void Apply(std::int32_t idx, float nTime, Pose& pose) const;
  void Callback(std::int32_t idx, Nuvak::Ecs::Entity& entity) const;
  /// Counts a finished pass; true when it was the last one.
  bool EndPass();
  bool Endless() const { return loopCounter <= 0; }
  std::int32_t Count() const { return static_cast<std::int32_t>(tweens.size()); }

  std::vector<Channels> channels;
  bool done = false;
  // The entity died inside the current update.
  bool stopped = false;
  // Passes finished inside the current update (for the zero-duration guard).
  int passesThisUpdate = 0;
};

}  // namespace Nuvak::Tween
