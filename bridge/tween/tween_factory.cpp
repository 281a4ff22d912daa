/*
 * Turns a chain of calls into timeline steps. Pose-relative steps are built from the tracked pose
 * and handed to AddTween, which appends them to the last timeline and then moves the tracked pose
 * to where the step ends. Setup opens a timeline and reads the starting pose from the transform,
 * so it has to run before a step is added. Start hands the collected timelines to the entity and
 * empties the list. The timelines, entity and pose live in one shared instance, so one chain has
 * to be finished before the next begins.
 */
#include "bridge/tween/tween_factory.hpp"

#include <limits>
#include <string>

#include "base/log.hpp"
#include "bridge/bridge_exception.hpp"
#include "bridge/components/transform_comp.hpp"
#include "bridge/tween/end_pose.hpp"
#include "bridge/tween/kinds/axis_rotation.hpp"
#include "bridge/tween/kinds/bezier_tween.hpp"
#include "bridge/tween/kinds/call_back_tween.hpp"
#include "bridge/tween/kinds/destroy_entity_tween.hpp"
#include "bridge/tween/kinds/empty_callback_tween.hpp"
#include "bridge/tween/kinds/follow_and_rotate_path_tween.hpp"
#include "bridge/tween/kinds/follow_path_tween.hpp"
#include "bridge/tween/kinds/jump_tween.hpp"
#include "bridge/tween/kinds/position_tween.hpp"
#include "bridge/tween/kinds/rotation_tween.hpp"
#include "bridge/tween/kinds/scale_tween.hpp"
#include "bridge/tween/kinds/shake_pos_tween.hpp"
#include "bridge/tween/kinds/shake_rotation_tween.hpp"
#include "bridge/tween/kinds/shake_scale_tween.hpp"
#include "bridge/tween/kinds/swing_tween.hpp"
#include "bridge/tween/kinds/unbind_entity_tween.hpp"
#include "bridge/tween/kinds/wait_tween.hpp"
#include "bridge/tween/tween_comp.hpp"
#include "ecs/world.hpp"
#include "platform/core/random.hpp"

namespace Nuvak::Tween {

using Nuvak::Ecs::Entity;
using plat::Quaternion;
using plat::Vector3;

namespace {

// Greater than zero, yet it adds nothing to an ordinary time: 1.0f + kInstant rounds back to 1.0f.
constexpr float kInstant = std::numeric_limits<float>::denorm_min();

// Two is the minimum because the first and last samples are the resting value. Callers check
// before sizing their vector, so a negative count never reaches the cast to size_t, where -1 would
// become a huge size.
bool CheckSamples(int nSamples, const char* operation) {
  if (nSamples >= 2) return true;
  base::Log::error(std::string("TweenFactory.") + operation + ": " + std::to_string(nSamples) +
                   " samples; a shake needs at least 2, the step is left out");
  return false;
}

}  // namespace

// The instance is created on first use and then reused, so timelines left over from a chain
// without Start are still in it when Setup appends the new one.
TweenFactory& TweenFactory::GetTweenFactory(Entity entity, bool isLocal, TimeLine::LoopType loopType,
                                            int loopCount) {
  if (!instance_) instance_ = std::make_unique<TweenFactory>();
  instance_->Setup(entity, isLocal, loopType, loopCount);
  return *instance_;
}

// References obtained from GetTweenFactory dangle after this; the next call there builds a fresh
// instance.
void TweenFactory::ResetForTests() { instance_.reset(); }

void TweenFactory::Setup(Entity e, bool local, TimeLine::LoopType loopType, int loopCount) {
  timeLines.push_back(std::make_shared<TimeLine>(local, loopType, loopCount));
  entity = e;
  // The entity must have a TransformComp whose transform is live, as it is dereferenced right
  // away. The pose is read once, here: movement of the object between queuing and playing does not
  // change the tracked values.
  const plat::Transform& transform =
      *e.GetComponent<Nuvak::NuvakEcsYondraIntegration::TransformComp>().transform;
  currentScale = transform.localScale();
  currentPos = local ? transform.localPosition() : transform.position();
  currentRot = local ? transform.localRotation() : transform.rotation();
}

// Reading the transform again discards the tracked end pose. With the object at x = 0 and a queued
// but unplayed Move of 1, the tracked x is 1 before And and 0 after it.
TweenFactory& TweenFactory::And(bool isLocal, TimeLine::LoopType loopType, int loopCount) {
  Setup(entity, isLocal, loopType, loopCount);
  return *this;
}

TweenFactory& TweenFactory::AddTween(std::shared_ptr<ITween> tween, float duration) {
  // Start empties the list, so a step added after it without a new Setup or And ends up here too;
  // back() on an empty vector would be undefined.
  if (timeLines.empty())
    throw Nuvak::NuvakEcsYondraIntegration::BridgeException(
        "TweenFactory.AddTween: no timeline was begun (call TweenExtensions::Tween or GetTweenFactory "
        "first)");
  // Taken before the move below leaves `tween` empty. It is used after the hand-over, so it relies
  // on the timeline keeping the step alive.
  ITween& step = *tween;
  timeLines.back()->AddTween(std::move(tween), duration);
  // Affects the steps queued next, since this one already has its own start and end. From x = 0,
  // two Moves of 1 become 0 to 1 and then 1 to 2.
  AdvanceToEnd(step, currentPos, currentRot, currentScale);
  return *this;
}

// The list is cleared before the component is added, so the builder is empty for the next chain
// even if AddComponent throws.
void TweenFactory::Start() {
  TweenComp tweenComp;
  tweenComp.timeLines = timeLines;
  timeLines.clear();
  entity.AddComponent(std::move(tweenComp));
}

TweenFactory& TweenFactory::Move(float duration, Vector3 movement, EasingFunction easingFunction) {
  return AddTween(
      std::make_shared<PositionTween>(currentPos, currentPos + movement, std::move(easingFunction)),
      duration);
}

TweenFactory& TweenFactory::MoveTo(float duration, Vector3 targetPos, EasingFunction easingFunction) {
  return AddTween(std::make_shared<PositionTween>(currentPos, targetPos, std::move(easingFunction)),
                  duration);
}

TweenFactory& TweenFactory::PunchMove(float duration, Vector3 movement, EasingFunction easingFunction) {
  // Saved first because Move changes currentPos. From x = 5 with a movement of 2, a zero-length
  // step goes 5 to 7, then MoveTo returns from 7 to 5 over the duration.
  const Vector3 before = currentPos;
  Move(0.0f, movement, &Easing::Linear);
  return MoveTo(duration, before, std::move(easingFunction));
}

TweenFactory& TweenFactory::ShakePosition(float duration, float minDistance, float maxDistance,
                                          int nSamples) {
  if (!CheckSamples(nSamples, "ShakePosition")) return *this;
  // All samples start out as the resting position and the loop overwrites the inner ones: with 5
  // samples, indices 1 to 3 are random; with 2, none are and the object stays put.
  std::vector<Vector3> positions(static_cast<std::size_t>(nSamples), currentPos);
  for (std::size_t i = 1; i + 1 < positions.size(); ++i) {
    const Vector3 direction = plat::Random::onUnitSphere();
    // Offsets are taken from the resting position, not from the previous sample, so the shake
    // cannot drift away. They are drawn when the step is queued, not while it plays.
    positions[i] = currentPos + direction * plat::Random::range(minDistance, maxDistance);
  }
  return AddTween(std::make_shared<ShakePosTween>(std::move(positions)), duration);
}

TweenFactory& TweenFactory::Rotate(float duration, Quaternion deltaRot, EasingFunction easingFunction) {
  // The delta stands on the left, which by the usual quaternion convention turns about the outer
  // axes rather than the object's own.
  return AddTween(
      std::make_shared<RotationTween>(currentRot, deltaRot * currentRot, std::move(easingFunction)),
      duration);
}

TweenFactory& TweenFactory::Rotate(float duration, float angle, Vector3 axis, EasingFunction easingFunction) {
  // Axis and angle are passed on as they are; an end rotation alone could not tell a full turn
  // from no turn.
  return AddTween(std::make_shared<AxisRotation>(currentRot, axis, angle, std::move(easingFunction)),
                  duration);
}

TweenFactory& TweenFactory::RotateTo(float duration, Quaternion targetRotation,
                                     EasingFunction easingFunction) {
  return AddTween(std::make_shared<RotationTween>(currentRot, targetRotation, std::move(easingFunction)),
                  duration);
}

TweenFactory& TweenFactory::Scale(float duration, Vector3 scaleAmount, EasingFunction easingFunction) {
  return AddTween(std::make_shared<ScaleTween>(currentScale, Vector3::scale(currentScale, scaleAmount),
                                               std::move(easingFunction)),
                  duration);
}

TweenFactory& TweenFactory::ScaleTo(float duration, Vector3 targetScale, EasingFunction easingFunction) {
  return AddTween(std::make_shared<ScaleTween>(currentScale, targetScale, std::move(easingFunction)),
                  duration);
}

TweenFactory& TweenFactory::PunchScale(float duration, Vector3 scaleAmount, EasingFunction easingFunction) {
  // The old scale is remembered rather than computed back by division, so a factor of 0 in
  // scaleAmount can be undone as well.
  const Vector3 before = currentScale;
  Scale(0.0f, scaleAmount, &Easing::Linear);
  return ScaleTo(duration, before, std::move(easingFunction));
}

TweenFactory& TweenFactory::ShakeScale(float duration, float minScaleDif, float maxScaleDif, int nSamples) {
  if (!CheckSamples(nSamples, "ShakeScale")) return *this;
  std::vector<Vector3> scales(static_cast<std::size_t>(nSamples), currentScale);
  // One random factor serves all three axes, so proportions are kept: r = 0.2 turns (1, 2, 1) into
  // (1.2, 2.4, 1.2).
  for (std::size_t i = 1; i + 1 < scales.size(); ++i)
    scales[i] = currentScale * (1.0f + plat::Random::range(minScaleDif, maxScaleDif));
  return AddTween(std::make_shared<ShakeScaleTween>(std::move(scales)), duration);
}

TweenFactory& TweenFactory::ShakeRotation(float duration, Quaternion amount, int numberOfShakes) {
  return AddTween(std::make_shared<ShakeRotationTween>(amount, currentRot, numberOfShakes), duration);
}

TweenFactory& TweenFactory::Swing(float duration, Quaternion amount, EasingFunction easingFunction) {
  // An empty function cannot be called, so the default is filled in before the easing is moved
  // into the step.
  if (!easingFunction) easingFunction = &Easing::SmoothStart2Stop2;
  return AddTween(std::make_shared<SwingTween>(amount, Quaternion::inverse(amount), std::move(easingFunction),
                                               currentRot),
                  duration);
}

TweenFactory& TweenFactory::Jump(float duration, Vector3 jumpMovement) {
  // Start and end are both the tracked position, so the jump lands where it began.
  return AddTween(std::make_shared<JumpTween>(currentPos, currentPos, jumpMovement), duration);
}

TweenFactory& TweenFactory::JumpTo(float duration, Vector3 endPos, Vector3 jumpMovement) {
  return AddTween(std::make_shared<JumpTween>(currentPos, endPos, jumpMovement), duration);
}

// A lambda without parameters does not fit this signature and selects the overload below.
TweenFactory& TweenFactory::AddCallback(std::function<void(Entity)> action) {
  return AddTween(std::make_shared<CallBackTween>(std::move(action)), 0.0f);
}

TweenFactory& TweenFactory::AddCallback(std::function<void()> action) {
  return AddTween(std::make_shared<EmptyCallbackTween>(std::move(action)), 0.0f);
}

TweenFactory& TweenFactory::DestroyEntity() { return AddTween(DestroyEntityTween::Instance(), kInstant); }

TweenFactory& TweenFactory::UnbindEntity() { return AddTween(UnbindEntityTween::Instance(), kInstant); }

TweenFactory& TweenFactory::Wait(float duration) { return AddTween(WaitTween::Instance(), duration); }

// A span does not own its points and the step outlives this call, so they are copied.
TweenFactory& TweenFactory::FollowPath(float duration, std::span<const Vector3> path, EasingFunction easing) {
  return AddTween(
      std::make_shared<FollowPathTween>(std::vector<Vector3>(path.begin(), path.end()), std::move(easing)),
      duration);
}

TweenFactory& TweenFactory::FollowPathAndRotate(float duration, std::span<const Vector3> path,
                                                Vector3 localUpVector, EasingFunction easing) {
  return AddTween(std::make_shared<FollowAndRotatePathTween>(std::vector<Vector3>(path.begin(), path.end()),
                                                             std::move(easing), localUpVector),
                  duration);
}

TweenFactory& TweenFactory::FollowBezierPath(float duration, std::span<const Vector3> points,
                                             EasingFunction easing) {
  // Goes through the shared_ptr overload so that the point count is checked in one place.
  return FollowBezierPath(duration, std::make_shared<std::vector<Vector3>>(points.begin(), points.end()),
                          std::move(easing));
}

TweenFactory& TweenFactory::FollowBezierPath(float duration, std::shared_ptr<std::vector<Vector3>> points,
                                             EasingFunction easing) {
  // A null pointer counts as 0 points and takes the logged path below.
  const std::size_t count = points ? points->size() : 0;
  // Checked once, when the step is queued. The vector stays shared with the caller, who has to
  // keep at least 4 points in it while the step plays.
  if (count < 4) {
    base::Log::error("TweenFactory.FollowBezierPath: " + std::to_string(count) +
                     " points; a Bezier curve needs at least 4, the step is left out");
    return *this;
  }
  return AddTween(std::make_shared<BezierTween>(std::move(easing), std::move(points)), duration);
}

TweenFactory& TweenFactory::FollowBezierPath(float duration, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                             EasingFunction easing) {
  // The inner vector is spelled out because make_shared cannot forward a bare braced list.
  return FollowBezierPath(duration,
                          std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{p0, p1, p2, p3}),
                          std::move(easing));
}

}  // namespace Nuvak::Tween
