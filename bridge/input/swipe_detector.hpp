#pragma once

#include "bridge/input/input_data.hpp"
#include "bridge/input/swipe_result.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

/// Classifies drags into four directions by the pointer's travel in inches.
/// The continuous kind reports each time the travel since the last report
/// passes the threshold; the one-swipe kind (onlyWhenFingerUp) reports once per
/// press, as soon as the threshold is passed. A press that lasts longer than
/// timeThreshold (when above 0) yields nothing more. Call DetectSwipe once per
/// frame with the frame's InputData.
struct SwipeDetector {
  float thresholdInInch = 0.0f;
  bool onlyWhenFingerUp = false;
  float timeThreshold = 0.0f;
  bool inputStarted = false;
  plat::Vector3 inputStartScreenPos;
  float timer = 0.0f;

  static SwipeDetector New(bool onlyWhenFingerUp, float thresholdInInch, float timeThreshold);
  SwipeResult DetectSwipe(InputData& inputData, float deltaTime);

 private:
  SwipeResult DetectContinuous(const InputData& inputData, float deltaTime);
  SwipeResult DetectOncePerPress(const InputData& inputData, float deltaTime);
  void BeginOnPress(const InputData& inputData);
  /// The direction of the travel since inputStartScreenPos when it passes the threshold.
  SwipeResult::Direction Travel(const InputData& inputData) const;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
