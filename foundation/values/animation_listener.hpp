#pragma once
// Counts how often an animation state passes a point of its normalized time,
// polled once per frame by its owner.

#include <cstdint>

#include "platform/anim/animator.hpp"

namespace NuvakLib::ValueListener {

struct AnimationListener {
  /// Number of the next pass whose trigger point is awaited.
  std::int32_t eventLoop = 0;
  /// Short-name hash of the state to watch.
  std::int32_t animationState = 0;
  /// Share of one pass (0 to 1) at which the trigger fires.
  float triggerNormalizedTime = 0.0f;
  std::int32_t layer = 0;

  AnimationListener() = default;
  AnimationListener(std::int32_t animationState, float triggerNormalizedTime, std::int32_t layer)
      : animationState(animationState), triggerNormalizedTime(triggerNormalizedTime), layer(layer) {}

  /// The passes whose trigger point was crossed since the last report (a pass crossed
  /// while the current one has not reached it yet is reported with the current one);
  /// 0, and the count reset, while another state plays.
  std::int32_t Listen(const plat::Animator& animator);
};

}  // namespace NuvakLib::ValueListener
