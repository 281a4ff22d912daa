#pragma once
// The fluent builder of an entity's timelines. One shared instance serves every
// caller: a chain is begun (TweenExtensions::Tween or GetTweenFactory),
// extended, and ended by Start before another chain begins.
//
//   TweenExtensions::Tween(entity, true, TimeLine::LoopType::None, 0)
//       .ScaleTo(0.15f, plat::Vector3::one(), Easing::SmoothStop2)
//       .AddCallback([] { ... })
//       .UnbindEntity()
//       .Start();
//
// While steps are queued the builder tracks the pose the object will have at
// the end of them (local or world position and rotation, as the last
// timeline's `local` says; the local scale), so each relative step starts where
// the previous one ends. Path and Bezier steps start wherever their path starts.
//
// Begun chains are not cleared: two chains begun without a Start between them
// end up in one TweenComp, on the entity of the second.
//
// A step that cannot be built (a shake of fewer than 2 samples, a Bezier curve
// of fewer than 4 points) is logged and left out.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "bridge/tween/i_tween.hpp"
#include "bridge/tween/time_line.hpp"
#include "ecs/entity.hpp"
#include "foundation/easing/easing.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::Tween {

class TweenFactory {
 public:
  using EasingFunction = Easing::EasingFunction;

  /// Setup on the shared instance, which it returns.
  static TweenFactory& GetTweenFactory(Nuvak::Ecs::Entity entity, bool isLocal, TimeLine::LoopType loopType,
                                       int loopCount);
  /// Drops the shared instance's unfinished chains (tests only).
  static void ResetForTests();

  /// Appends a timeline for e and reads the pose from e's transform.
  void Setup(Nuvak::Ecs::Entity e, bool local, TimeLine::LoopType loopType, int loopCount);
  /// A further timeline for the same entity, running in parallel; it starts
  /// from the object's present pose, not from the end of the other timelines.
  TweenFactory& And(bool isLocal, TimeLine::LoopType loopType, int loopCount);
  /// Appends the step to the last timeline; each channel it has, at its end,
  /// becomes the tracked pose.
  TweenFactory& AddTween(std::shared_ptr<ITween> tween, float duration);
  /// Gives the entity a TweenComp with the timelines (replacing any it has).
  void Start();

  TweenFactory& Move(float duration, plat::Vector3 movement, EasingFunction easingFunction);
  TweenFactory& MoveTo(float duration, plat::Vector3 targetPos, EasingFunction easingFunction);
  /// A jump by movement, then back to the position before it over duration.
  TweenFactory& PunchMove(float duration, plat::Vector3 movement, EasingFunction easingFunction);
  /// nSamples points: the tracked position at both ends, random points between
  /// minDistance and maxDistance from it in between.
  TweenFactory& ShakePosition(float duration, float minDistance, float maxDistance, int nSamples);
  TweenFactory& Rotate(float duration, plat::Quaternion deltaRot, EasingFunction easingFunction);
  TweenFactory& Rotate(float duration, float angle, plat::Vector3 axis, EasingFunction easingFunction);
  TweenFactory& RotateTo(float duration, plat::Quaternion targetRotation, EasingFunction easingFunction);
  /// To the tracked scale multiplied component-wise by scaleAmount.
  TweenFactory& Scale(float duration, plat::Vector3 scaleAmount, EasingFunction easingFunction);
  TweenFactory& ScaleTo(float duration, plat::Vector3 targetScale, EasingFunction easingFunction);
  /// A jump to the scale multiplied by scaleAmount, then back over duration.
  TweenFactory& PunchScale(float duration, plat::Vector3 scaleAmount, EasingFunction easingFunction);
  /// nSamples scales: the tracked scale at both ends, times 1 + r (r between
  /// minScaleDif and maxScaleDif) in between.
  TweenFactory& ShakeScale(float duration, float minScaleDif, float maxScaleDif, int nSamples);
  TweenFactory& ShakeRotation(float duration, plat::Quaternion amount, int numberOfShakes);
  /// To +amount, through the start to -amount, and back; SmoothStart2Stop2
  /// when no easing is given.
  TweenFactory& Swing(float duration, plat::Quaternion amount, EasingFunction easingFunction = {});
  TweenFactory& Jump(float duration, plat::Vector3 jumpMovement);
  TweenFactory& JumpTo(float duration, plat::Vector3 endPos, plat::Vector3 jumpMovement);
  TweenFactory& AddCallback(std::function<void(Nuvak::Ecs::Entity)> action);
  TweenFactory& AddCallback(std::function<void()> action);
  /// Destroys the entity (a step of the smallest positive duration).
  TweenFactory& DestroyEntity();
  /// Ends the entity and keeps its scene object (a step of the smallest positive duration).
  TweenFactory& UnbindEntity();
  TweenFactory& Wait(float duration);
  TweenFactory& FollowPath(float duration, std::span<const plat::Vector3> path, EasingFunction easing);
  TweenFactory& FollowPathAndRotate(float duration, std::span<const plat::Vector3> path,
                                    plat::Vector3 localUpVector, EasingFunction easing);
  /// Over a copy of the points.
  TweenFactory& FollowBezierPath(float duration, std::span<const plat::Vector3> points,
                                 EasingFunction easing);
  /// Over the caller's points themselves: later changes to them move the curve.
  TweenFactory& FollowBezierPath(float duration, std::shared_ptr<std::vector<plat::Vector3>> points,
                                 EasingFunction easing);
  TweenFactory& FollowBezierPath(float duration, plat::Vector3 p0, plat::Vector3 p1, plat::Vector3 p2,
                                 plat::Vector3 p3, EasingFunction easing);

  std::vector<std::shared_ptr<TimeLine>> timeLines;
  Nuvak::Ecs::Entity entity = Nuvak::Ecs::Entity::Null;
  plat::Vector3 currentPos;
  plat::Vector3 currentScale;
  plat::Quaternion currentRot;

 private:
  static inline std::unique_ptr<TweenFactory> instance_;
};

}  // namespace Nuvak::Tween
