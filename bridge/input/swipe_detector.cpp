/*
 * Recognises swipes from the pointer samples of successive frames. A press off the UI stores a
 * start position and restarts the timer; each later call adds the frame time and measures the
 * travel from that start. Both kinds of detection share these two steps and differ in what follows
 * a report: one moves the start and goes on, the other waits for a new press.
 */
#include "bridge/input/swipe_detector.hpp"

#include <cmath>

namespace Nuvak::NuvakEcsYondraIntegration::Input {

using Direction = SwipeResult::Direction;

SwipeDetector SwipeDetector::New(bool onlyWhenFingerUp, float thresholdInInch, float timeThreshold) {
  SwipeDetector detector;
  detector.onlyWhenFingerUp = onlyWhenFingerUp;
  detector.thresholdInInch = thresholdInInch;
  detector.timeThreshold = timeThreshold;
  return detector;
}

SwipeResult SwipeDetector::DetectSwipe(InputData& inputData, float deltaTime) {
  return onlyWhenFingerUp ? DetectOncePerPress(inputData, deltaTime) : DetectContinuous(inputData, deltaTime);
}

void SwipeDetector::BeginOnPress(const InputData& inputData) {
  if (!inputData.isFingerDownThisFrameNoUI()) return;
  inputStarted = true;
  inputStartScreenPos = inputData.inputScreenPos;
  timer = 0.0f;
}

Direction SwipeDetector::Travel(const InputData& inputData) const {
  // Pixels divided by dots per inch give inches, so the threshold means the same distance on every
  // screen.
  const float dx = (inputData.inputScreenPos.x - inputStartScreenPos.x) / inputData.dpi;
  const float dy = (inputData.inputScreenPos.y - inputStartScreenPos.y) / inputData.dpi;
  // Travel must exceed the threshold on one axis; exactly reaching it is not enough.
  if (!(std::fabs(dx) > thresholdInInch) && !(std::fabs(dy) > thresholdInInch)) return Direction::None;
  // The longer axis wins and a tie counts as vertical. At 100 dpi with threshold 0.5, a move of 60
  // pixels right and 20 up is 0.6 and 0.2 inches, hence Right.
  if (std::fabs(dx) > std::fabs(dy)) return dx < 0.0f ? Direction::Left : Direction::Right;
  return dy < 0.0f ? Direction::Down : Direction::Up;
}

SwipeResult SwipeDetector::DetectContinuous(const InputData& inputData, float deltaTime) {
  BeginOnPress(inputData);
  if (!inputStarted) return {};
  timer += deltaTime;
  if (timeThreshold > 0.0f && timer > timeThreshold) return {};
  // The release ends the press, but the travel is still measured below, so a swipe completed in
  // the last frame is reported.
  if (inputData.isFingerUpThisFrame) {
    inputStarted = false;
    timer = 0.0f;
  }
  const Direction direction = Travel(inputData);
  if (direction == Direction::None) return {};
  // The next report needs a full threshold of travel from here, so one long drag can give several.
  inputStartScreenPos = inputData.inputScreenPos;
  return {direction};
}

SwipeResult SwipeDetector::DetectOncePerPress(const InputData& inputData, float deltaTime) {
  BeginOnPress(inputData);
  if (!inputStarted) {
    timer = 0.0f;
    return {};
  }
  timer += deltaTime;
  if (timeThreshold > 0.0f && timer > timeThreshold) return {};
  const Direction direction = Travel(inputData);
  if (direction == Direction::None) return {};
  // Ends the use of this press; later calls return None until a new one begins.
  inputStarted = false;
  return {direction};
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
