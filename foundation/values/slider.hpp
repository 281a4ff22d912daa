#pragma once
// A scalar kept inside a fixed range (given min <= max).

namespace NuvakLib::Utils {

struct Slider {
  float min = 0.0f;
  float max = 0.0f;
  /// max - min, fixed at creation.
  float lenght = 0.0f;
  float value = 0.0f;

  static Slider New(float min, float max, float initValue);
  static Slider New01(float initValue) { return New(0.0f, 1.0f, initValue); }
  static Slider NewMid(float min, float max) { return New(min, max, (min + max) * 0.5f); }
  static Slider NewFull(float min, float max) { return New(min, max, max); }
  static Slider NewEmpty(float min, float max) { return New(min, max, min); }

  float Value() const { return value; }
  float Normalized() const { return (value - min) / lenght; }
  /// -1 to 1.
  float SignedNormalized() const { return (Normalized() - 0.5f) * 2.0f; }
  void SetNormalizedValue(float nValue);
  void Move(float movement);
};

}  // namespace NuvakLib::Utils
