#pragma once
// The easing curves: each maps a normalized time (0 at the start, 1 at the end)
// to a progress value, computed in single precision. Overshooting curves
// (elastic, bounce) may leave [0, 1].

#include <functional>

namespace Nuvak::Tween::Easing {

using EasingFunction = std::function<float(float normalizedTime)>;

enum class EaseEnum {
  Linear = 0,
  SmoothStart2 = 1,
  SmoothStart3 = 2,
  SmoothStart4 = 3,
  SmoothStart5 = 4,
  SmoothStart6 = 5,
  SmoothStop2 = 6,
  SmoothStop3 = 7,
  SmoothStop4 = 8,
  SmoothStop5 = 9,
  SmoothStop6 = 10,
  SmoothStart2Stop2 = 11,
  SmoothStart3Stop3 = 12,
  SmoothStart4Stop4 = 13,
  SmoothStart5Stop5 = 14,
  SmoothStart6Stop6 = 15,
  BounceIn = 16,
  BounceOut = 17,
  BounceInOut = 18,
  ElasticIn = 19,
  ElasticOut = 20,
  ElasticInOut = 21,
  Sin = 22,
};

float Linear(float t);
float SmoothStart2(float t);
float SmoothStart3(float t);
float SmoothStart4(float t);
float SmoothStart5(float t);
float SmoothStart6(float t);
float SmoothStop2(float t);
float SmoothStop3(float t);
float SmoothStop4(float t);
float SmoothStop5(float t);
float SmoothStop6(float t);
float SmoothStart2Stop2(float t);
float SmoothStart3Stop3(float t);
float SmoothStart4Stop4(float t);
float SmoothStart5Stop5(float t);
float SmoothStart6Stop6(float t);
float BounceIn(float t);
float BounceOut(float t);
float BounceInOut(float t);
/// Exactly 0 at t = 0 and exactly 1 at t = 1.
float ElasticIn(float t);
/// Exactly 0 at t = 0 and exactly 1 at t = 1.
float ElasticOut(float t);
/// No special end values: about -0.0005 at 0 and 1.0005 at 1.
float ElasticInOut(float t);
float Sin(float t);

/// The curve named by the value; an empty function for a value outside the enumeration.
EasingFunction GetEasingFunction(EaseEnum easingFunction);

}  // namespace Nuvak::Tween::Easing
