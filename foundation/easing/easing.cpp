/*
 * Computes easing curves from a few building blocks: integer powers, a piecewise bounce and a
 * decaying sine. Several curves mirror another by flipping both time and result, and the in-out
 * forms join two half-height pieces at t = 0.5. GetEasingFunction turns an enum value into one of
 * these stateless functions. None of the curves clamps t.
 */
#include "foundation/easing/easing.hpp"

#include <cmath>

namespace Nuvak::Tween::Easing {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// Length of one sine wave in units of t. The 0.1 shift in the elastic curves is a quarter of it,
// so the two must change together.
constexpr float kElasticPeriod = 0.4f;

// Single-precision results of double-precision library calls, so that every
// platform rounds the same way.
float Pow2(float exponent) { return static_cast<float>(std::pow(2.0, static_cast<double>(exponent))); }
float SinF(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }

template <int N>
float PowN(float t) {
  float r = t;
  for (int i = 1; i < N; ++i) r = r * t;
  return r;
}

template <int N>
float SmoothStartStop(float t) {
  const float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * PowN<N>(u);
  return 0.5f * (1.0f - PowN<N>(2.0f - u)) + 0.5f;
}

}  // namespace

float Linear(float t) { return t; }
float SmoothStart2(float t) { return PowN<2>(t); }
float SmoothStart3(float t) { return PowN<3>(t); }
float SmoothStart4(float t) { return PowN<4>(t); }
float SmoothStart5(float t) { return PowN<5>(t); }
float SmoothStart6(float t) { return PowN<6>(t); }
// The start curve run backwards and upside down: t = 0.5 gives 1 - 0.25 = 0.75.
float SmoothStop2(float t) { return 1.0f - PowN<2>(1.0f - t); }
float SmoothStop3(float t) { return 1.0f - PowN<3>(1.0f - t); }
float SmoothStop4(float t) { return 1.0f - PowN<4>(1.0f - t); }
float SmoothStop5(float t) { return 1.0f - PowN<5>(1.0f - t); }
float SmoothStop6(float t) { return 1.0f - PowN<6>(1.0f - t); }
float SmoothStart2Stop2(float t) { return SmoothStartStop<2>(t); }
float SmoothStart3Stop3(float t) { return SmoothStartStop<3>(t); }
float SmoothStart4Stop4(float t) { return SmoothStartStop<4>(t); }
float SmoothStart5Stop5(float t) { return SmoothStartStop<5>(t); }
float SmoothStart6Stop6(float t) { return SmoothStartStop<6>(t); }

// Four parabolas share the steepness 7.5625 = 2.75 * 2.75, so they meet at height 1: the first
// gives 1 at k = 1 / 2.75, and the second, 0.5 / 2.75 from its centre, gives 0.25 + 0.75. Changing
// one offset alone opens a jump.
float BounceOut(float k) {
  if (k < 1.0f / 2.75f) return 7.5625f * k * k;
  if (k < 2.0f / 2.75f) {
    const float d = k - 1.5f / 2.75f;
    return 7.5625f * d * d + 0.75f;
  }
  if (k < 2.5f / 2.75f) {
    const float d = k - 2.25f / 2.75f;
    return 7.5625f * d * d + 0.9375f;
  }
  const float d = k - 2.625f / 2.75f;
  return 7.5625f * d * d + 0.984375f;
}

float BounceIn(float t) { return 1.0f - BounceOut(1.0f - t); }

float BounceInOut(float t) {
  if (t < 0.5f) return (1.0f - BounceOut(1.0f - 2.0f * t)) * 0.5f;
  return BounceOut(2.0f * t - 1.0f) * 0.5f + 0.5f;
}

float ElasticIn(float t) {
  // Without this the curve would start near -0.001, because 2^-10 is not zero.
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  return Pow2(10.0f * (t - 1.0f)) * SinF((t - 1.0f - 0.1f) * -kTwoPi / kElasticPeriod);
}

float ElasticOut(float t) {
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  return Pow2(-10.0f * t) * SinF((t - 0.1f) * kTwoPi / kElasticPeriod) + 1.0f;
}

float ElasticInOut(float t) {
  const float a = 2.0f * t - 1.0f;
  const float angle = (a - 0.1f) * kTwoPi / kElasticPeriod;
  // Both branches give 0.5 at a = 0, where the sine is -1, so the halves meet.
  if (2.0f * t < 1.0f) return Pow2(10.0f * a) * -0.5f * SinF(angle);
  return Pow2(-10.0f * a) * SinF(angle) * 0.5f + 1.0f;
}

float Sin(float t) { return SinF(t * kPi * 0.5f); }

EasingFunction GetEasingFunction(EaseEnum easingFunction) {
  switch (easingFunction) {
    case EaseEnum::Linear:
      return Linear;
    case EaseEnum::SmoothStart2:
      return SmoothStart2;
    case EaseEnum::SmoothStart3:
      return SmoothStart3;
    case EaseEnum::SmoothStart4:
      return SmoothStart4;
    case EaseEnum::SmoothStart5:
      return SmoothStart5;
    case EaseEnum::SmoothStart6:
      return SmoothStart6;
    case EaseEnum::SmoothStop2:
      return SmoothStop2;
    case EaseEnum::SmoothStop3:
      return SmoothStop3;
    case EaseEnum::SmoothStop4:
      return SmoothStop4;
    case EaseEnum::SmoothStop5:
      return SmoothStop5;
    case EaseEnum::SmoothStop6:
      return SmoothStop6;
    case EaseEnum::SmoothStart2Stop2:
      return SmoothStart2Stop2;
    case EaseEnum::SmoothStart3Stop3:
      return SmoothStart3Stop3;
    case EaseEnum::SmoothStart4Stop4:
      return SmoothStart4Stop4;
    case EaseEnum::SmoothStart5Stop5:
      return SmoothStart5Stop5;
    case EaseEnum::SmoothStart6Stop6:
      return SmoothStart6Stop6;
    case EaseEnum::BounceIn:
      return BounceIn;
    case EaseEnum::BounceOut:
      return BounceOut;
    case EaseEnum::BounceInOut:
      return BounceInOut;
    case EaseEnum::ElasticIn:
      return ElasticIn;
    case EaseEnum::ElasticOut:
      return ElasticOut;
    case EaseEnum::ElasticInOut:
      return ElasticInOut;
    case EaseEnum::Sin:
      return Sin;
  }
  // Reached only by values outside the enumeration; calling the empty result throws
  // std::bad_function_call.
  return {};
}

}  // namespace Nuvak::Tween::Easing
