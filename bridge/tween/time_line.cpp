/*
 * Plays steps forwards or backwards and writes the resulting pose. Update reads the transform,
 * lets ForwardStep or BackwardStep move currentIdx and currentTime and overwrite the channels
 * their steps have, then writes the pose back, going round again after a turn. Both directions
 * count passes through EndPass. The vectors tweens, durations and channels share one index, so
 * steps must be added through AddTween.
 */
#include "bridge/tween/time_line.hpp"

#include <algorithm>

#include "bridge/tween/i_callback_tween.hpp"
#include "bridge/tween/i_position_tween.hpp"
#include "bridge/tween/i_rotation_tween.hpp"
#include "bridge/tween/i_scale_tween.hpp"
#include "ecs/world.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::Tween {

using Nuvak::Ecs::Entity;

namespace {
constexpr std::size_t kInitialSteps = 6;
}

TimeLine::TimeLine(bool local, LoopType loopType, int loopCounter)
    : local(local), loopType(loopType), loopCounter(std::max(loopCounter, 0)) {
  // A count of 3 becomes 6 passes, three each way; 0 stays 0, which is endless.
  if (loopType == LoopType::PingPong) this->loopCounter = this->loopCounter * 2;
  tweens.reserve(kInitialSteps);
  durations.reserve(kInitialSteps);
  channels.reserve(kInitialSteps);
}

void TimeLine::AddTween(std::shared_ptr<ITween> tween, float duration) {
  // Raw pointers into the step, kept valid by the shared pointer in tweens; found before that
  // pointer is moved.
  Channels found;
  found.position = dynamic_cast<IPositionTween*>(tween.get());
  found.rotation = dynamic_cast<IRotationTween*>(tween.get());
  found.scale = dynamic_cast<IScaleTween*>(tween.get());
  found.callback = dynamic_cast<ICallbackTween*>(tween.get());
  channels.push_back(found);
  tweens.push_back(std::move(tween));
  durations.push_back(duration);
  totalDuration += duration;
}

void TimeLine::Update(Entity& entity, float deltaTime, plat::Transform& transform) {
  // A callback may destroy the object outright; the pose is then not written.
  const plat::Ref<plat::Transform> target(transform);
  stopped = false;
  passesThisUpdate = 0;
  Pose pose;
  pose.scale = transform.localScale();
  while (true) {
    pose.position = local ? transform.localPosition() : transform.position();
    pose.rotation = local ? transform.localRotation() : transform.rotation();
    const bool wasReverse = reverse;
    if (reverse)
      BackwardStep(entity, deltaTime, pose);
    else
      ForwardStep(entity, deltaTime, pose);
    if (!target) return;
    if (local) {
      transform.setLocalPosition(pose.position);
      transform.setLocalRotation(pose.rotation);
    } else {
      transform.setPositionAndRotation(pose.position, pose.rotation);
    }
    transform.setLocalScale(pose.scale);
    // A turn takes effect in the same update with the carried-over time.
    if (reverse == wasReverse || done || stopped) return;
    if (Endless() && totalDuration <= 0.0f && passesThisUpdate > 0) return;
    // The first round already added deltaTime to currentTime, so it must not count twice.
    deltaTime = 0.0f;
  }
}

void TimeLine::ForwardStep(Entity& entity, float deltaTime, Pose& pose) {
  if (done) return;
  if (tweens.empty()) {
    done = true;
    return;
  }
  currentTime += deltaTime;
  const std::int32_t n = Count();
  while (true) {
    // With durations 1 and 2, time 0.8 and a delta of 0.5, step 0 is applied at 1 and 0.3 carries
    // over, so step 1 is applied at 0.15. A step of zero duration is used up here and never
    // reaches the division below.
    while (currentIdx < n && currentTime >= durations[static_cast<std::size_t>(currentIdx)]) {
      Apply(currentIdx, 1.0f, pose);
      Callback(currentIdx, entity);
      currentTime -= durations[static_cast<std::size_t>(currentIdx)];
      ++currentIdx;
      if (!entity.IsAlive()) {
        stopped = true;
        return;
      }
    }
    if (currentIdx < n) {
      Apply(currentIdx, currentTime / durations[static_cast<std::size_t>(currentIdx)], pose);
      return;
    }
    if (loopType == LoopType::None) {
      done = true;
      return;
    }
    if (EndPass()) done = true;
    if (loopType == LoopType::PingPong) {
      // The last step opens the backward pass, so its callback runs a second time; leftover
      // currentTime is kept.
      currentIdx = n - 1;
      reverse = true;
      Callback(currentIdx, entity);
      if (!entity.IsAlive()) stopped = true;
      return;
    }
    if (done) return;
    currentIdx = 0;
    if (Endless() && totalDuration <= 0.0f) return;
  }
}

// Entered only after a turn, so there is at least one step and currentIdx is valid.
void TimeLine::BackwardStep(Entity& entity, float deltaTime, Pose& pose) {
  if (done) return;
  currentTime += deltaTime;
  while (currentTime >= durations[static_cast<std::size_t>(currentIdx)]) {
    Apply(currentIdx, 0.0f, pose);
    currentTime -= durations[static_cast<std::size_t>(currentIdx)];
    --currentIdx;
    if (!entity.IsAlive()) {
      stopped = true;
      return;
    }
    // When done, currentIdx stays at -1; the done checks keep it from being used as an index.
    if (currentIdx < 0) {
      if (EndPass()) {
        done = true;
      } else {
        currentIdx = 0;
        reverse = false;
      }
      return;
    }
    Callback(currentIdx, entity);
  }
  // currentTime counts back from the step's end: 0.5 into a duration of 2 gives 0.75.
  Apply(currentIdx, 1.0f - currentTime / durations[static_cast<std::size_t>(currentIdx)], pose);
}

bool TimeLine::EndPass() {
  // Counted before the endless return, because Update's zero-duration guard needs it for endless
  // timelines.
  ++passesThisUpdate;
  if (loopCounter <= 0) return false;
  return --loopCounter == 0;
}

void TimeLine::Apply(std::int32_t idx, float nTime, Pose& pose) const {
  const Channels& step = channels[static_cast<std::size_t>(idx)];
  // Position before rotation, as FollowAndRotatePathTween requires.
  if (step.position) pose.position = step.position->Update(nTime);
  if (step.rotation) pose.rotation = step.rotation->Update(nTime);
  if (step.scale) pose.scale = step.scale->Update(nTime);
}

void TimeLine::Callback(std::int32_t idx, Entity& entity) const {
  if (ICallbackTween* callback = channels[static_cast<std::size_t>(idx)].callback)
    callback->OnComplete(entity);
}

}  // namespace Nuvak::Tween
