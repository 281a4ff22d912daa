/*
 * Splits normalized time into whole passes and a fraction, and compares them with eventLoop, which
 * Listen moves on after each report so that no pass is counted twice.
 */
#include "foundation/values/animation_listener.hpp"

#include <cmath>

namespace NuvakLib::ValueListener {

namespace {

// Whole passes, guarded against NaN and values beyond the int range.
std::int64_t WholePasses(float normalizedTime) {
  if (std::isnan(normalizedTime)) return 0;
  if (normalizedTime >= 2147483647.0f) return 2147483647;
  if (normalizedTime <= -2147483648.0f) return -2147483648LL;
  return static_cast<std::int64_t>(normalizedTime);
}

// Callers compute in 64 bits, because a + 1 would overflow an int32 at 2147483647.
std::int32_t Saturate(std::int64_t v) {
  if (v > 2147483647) return 2147483647;
  if (v < -2147483648LL) return -2147483647 - 1;
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::int32_t AnimationListener::Listen(const plat::Animator& animator) {
  const plat::AnimatorStateInfo state = animator.getCurrentAnimatorStateInfo(layer);
  if (state.shortNameHash != animationState) {
    eventLoop = 0;
    return 0;
  }
  const float t = state.normalizedTime;
  const std::int64_t a = WholePasses(t);
  if (a >= eventLoop && t - static_cast<float>(a) >= triggerNormalizedTime) {
    // With eventLoop 1 and the trigger at 0.5, a time of 3.6 reports 3 passes and then awaits pass
    // 4.
    const std::int32_t passes = Saturate(a - eventLoop + 1);
    eventLoop = Saturate(a + 1);
    return passes;
  }
  return 0;
}

}  // namespace NuvakLib::ValueListener
