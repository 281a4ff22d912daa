#pragma once
// Scalar helpers with the engine's single-precision semantics. Every function is
// total: no input (NaN, infinities, zero lengths) makes it undefined behaviour.

#include <limits>

namespace plat {

struct Mathf {
  Mathf() = delete;

  static constexpr float PI = 3.14159265358979f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  /// The smallest positive float (a denormal), not the machine epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float rad2Deg = 1.0f / deg2Rad;

  /// |b - a| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
  static bool approximately(float a, float b);

  static float clamp(float value, float min, float max);
  static int clamp(int value, int min, int max);
  static float clamp01(float value);

  /// t wrapped into [0, length].
  static float repeat(float t, float length);
  /// t bounced between 0 and length.
  static float pingPong(float t, float length);

  /// a + (b - a) * clamp01(t).
  static float lerp(float a, float b, float t);
  static float lerpUnclamped(float a, float b, float t);
  /// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float inverseLerp(float a, float b, float value);
  /// Interpolates angles in degrees the short way round.
  static float lerpAngle(float a, float b, float t);
  /// The shortest signed difference from current to target, in (-180, 180] degrees.
  static float deltaAngle(float current, float target);

  /// Moves current towards target by at most maxDelta (a negative maxDelta moves away).
  static float moveTowards(float current, float target, float maxDelta);
  /// Critically damped approach of target over about smoothTime seconds; updates
  /// currentVelocity. The caller passes the frame time (this library has no clock).
  static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  /// Hermite interpolation between from and to, with t clamped to [0, 1].
  static float smoothStep(float from, float to, float t);

  /// 1 for zero and positive values, -1 otherwise (NaN included).
  static float sign(float f);

  /// Rounds half to even. NaN gives 0; values outside the int range saturate.
  static int roundToInt(float f);
  /// NaN gives 0; values outside the int range saturate.
  static int floorToInt(float f);
  /// NaN gives 0; values outside the int range saturate.
  static int ceilToInt(float f);
  /// Towards zero, as a C cast would for values in range. NaN gives 0; values
  /// outside the int range saturate.
  static int truncToInt(float f);
};

}  // namespace plat
