/*
 * Gives the 2D path functions their bodies by instantiating the shared polyline template for
 * plat::Vector2 and PathWalker2D. The 3D functions use the same template, so a change to the
 * walking rules there reaches both.
 */
#include "foundation/paths/path_math2d.hpp"

#include "foundation/paths/polyline.hpp"

namespace NuvakLib::Math {

namespace PathMath2D {

using Ops = detail::Polyline<plat::Vector2, PathWalker2D>;

bool Walk(Path path, PathWalker2D& walker, float movement) { return Ops::Walk(path, walker, movement); }
bool WalkBack(Path path, PathWalker2D& walker, float movement) {
  return Ops::WalkBack(path, walker, movement);
}
PathWalker2D GetStartWalker(Path path) { return Ops::Start(path); }
PathWalker2D GetEndWalker(Path path) { return Ops::End(path); }
plat::Vector2 GetPosition(Path path, std::int32_t currentIdx, float currentDistanceToIdx) {
  return Ops::Position(path, currentIdx, currentDistanceToIdx);
}
plat::Vector2 GetDirection(Path path, std::int32_t currentIdx) { return Ops::Direction(path, currentIdx); }
plat::Vector2 GetDirection(Path path, const PathWalker2D& walker) {
  return Ops::Direction(path, walker.currentIdx);
}
float GetSegmentLength(Path path, std::int32_t idx) { return Ops::SegmentLength(path, idx); }
float GetLength(Path path) { return Ops::Length(path); }
float GetSignedDistance(Path path, const PathWalker2D& p1, const PathWalker2D& p2) {
  return Ops::SignedDistance(path, p1, p2);
}
// The nearest point on each segment is computed in 3D and cut back to x and y, so both dimensions
// share one projection. The returned walker can be passed straight to Walk or WalkBack.
PathWalker2D GetClosestPointOnPath(Path path, plat::Vector2 pos) {
  return Ops::ClosestPointOnPath(path, pos);
}

}  // namespace PathMath2D

}  // namespace NuvakLib::Math
