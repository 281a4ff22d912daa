/*
 * Moves a point along a path by eased distance and turns it to face the way ahead. UpdatePosition
 * leaves the segment index and the distance into that segment in fields; UpdateRotation reads only
 * those, so it must run second.
 */
#include "bridge/tween/kinds/follow_and_rotate_path_tween.hpp"

#include "foundation/paths/path_math.hpp"

namespace PathMath = NuvakLib::Math::PathMath;
using plat::Vector3;

// Uses this->pathList because the parameter is already moved from; pathList must stay declared
// before totalDistance and currentPos.
FollowAndRotatePathTween::FollowAndRotatePathTween(std::vector<Vector3> pathList,
                                                   Nuvak::Tween::Easing::EasingFunction easingFunction,
                                                   Vector3 localUpVector)
    : pathList(std::move(pathList)),
      easingFunction(std::move(easingFunction)),
      totalDistance(PathMath::GetLength(this->pathList)),
      localUpVector(localUpVector),
      currentPos(this->pathList.empty() ? Vector3::zero() : this->pathList.front()) {}

Vector3 FollowAndRotatePathTween::UpdatePosition(float nTime) {
  NuvakLib::Math::PathWalker walker = PathMath::GetStartWalker(pathList);
  PathMath::Walk(pathList, walker, easingFunction(nTime) * totalDistance);
  pathLastIdx = walker.currentIdx;
  currentDistanceToIdx = walker.currentDistanceToIdx;
  currentPos = walker.currentPosition;
  return currentPos;
}

plat::Quaternion FollowAndRotatePathTween::UpdateRotation(float) {
  const Vector3 d1 = PathMath::GetDirection(pathList, pathLastIdx);
  const Vector3 d2 = PathMath::GetDirection(pathList, pathLastIdx + 1);
  const float length = PathMath::GetSegmentLength(pathList, pathLastIdx);
  // With length 4 and distance 3, half is 2 and the weight (3 - 2) / 2 = 0.5, so d lies midway
  // between d1 and d2.
  const float half = length * 0.5f;
  Vector3 d = d1;
  // A segment of zero length has no second half to turn over.
  if (half > 0.0f && currentDistanceToIdx >= length - half)
    d = d1 + (d2 - d1) * (currentDistanceToIdx - (length - half)) / half;
  return plat::Quaternion::lookRotation(d, localUpVector);
}
