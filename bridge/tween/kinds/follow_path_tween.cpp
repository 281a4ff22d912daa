/*
 * Turns eased time into a distance along a path and returns the point there. Every update walks
 * from the start and stores no progress, so time may run either way.
 */
#include "bridge/tween/kinds/follow_path_tween.hpp"

#include "foundation/paths/path_math.hpp"

namespace Nuvak::Tween {

namespace PathMath = NuvakLib::Math::PathMath;

// Measured once; a later change to pathList leaves totalDistance as it was.
FollowPathTween::FollowPathTween(std::vector<plat::Vector3> pathList, Easing::EasingFunction easingFunction)
    : pathList(std::move(pathList)),
      easingFunction(std::move(easingFunction)),
      totalDistance(PathMath::GetLength(this->pathList)) {}

plat::Vector3 FollowPathTween::Update(float nTime) {
  NuvakLib::Math::PathWalker walker = PathMath::GetStartWalker(pathList);
  PathMath::Walk(pathList, walker, easingFunction(nTime) * totalDistance);
  return walker.currentPosition;
}

}  // namespace Nuvak::Tween
