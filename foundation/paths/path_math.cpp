/*
 * Binds the shared polyline template to plat::Vector3 and PathWalker, so each path function here
 * only forwards and the geometry and range checks stay in the template. It also holds the one
 * non-template piece of that code, the function that throws for a bad index.
 */
#include "foundation/paths/path_math.hpp"

#include "foundation/foundation_exception.hpp"
#include "foundation/paths/polyline.hpp"

namespace NuvakLib::Math {

namespace detail {

// The 2D helpers reach this definition too, through the declaration in polyline.hpp. An empty path
// is reported as index 0, for example "GetEndWalker: index 0 outside a path of 0 points".
void ThrowPathIndex(const char* operation, std::int64_t idx, std::size_t count) {
  throw ::NuvakLib::FoundationException(std::string(operation) + ": index " + std::to_string(idx) +
                                        " outside a path of " + std::to_string(count) + " points");
}

}  // namespace detail

namespace PathMath {

using Ops = detail::Polyline<plat::Vector3, PathWalker>;

bool Walk(Path path, PathWalker& walker, float movement) { return Ops::Walk(path, walker, movement); }
bool WalkBack(Path path, PathWalker& walker, float movement) { return Ops::WalkBack(path, walker, movement); }
PathWalker GetStartWalker(Path path) { return Ops::Start(path); }
PathWalker GetEndWalker(Path path) { return Ops::End(path); }
plat::Vector3 GetPosition(Path path, std::int32_t currentIdx, float currentDistanceToIdx) {
  return Ops::Position(path, currentIdx, currentDistanceToIdx);
}
plat::Vector3 GetDirection(Path path, std::int32_t currentIdx) { return Ops::Direction(path, currentIdx); }
// Only the walker's segment counts here; its distance and position are not read.
plat::Vector3 GetDirection(Path path, const PathWalker& walker) {
  return Ops::Direction(path, walker.currentIdx);
}
float GetSegmentLength(Path path, std::int32_t idx) { return Ops::SegmentLength(path, idx); }
float GetLength(Path path) { return Ops::Length(path); }
float GetSignedDistance(Path path, const PathWalker& p1, const PathWalker& p2) {
  return Ops::SignedDistance(path, p1, p2);
}
PathWalker GetClosestPointOnPath(Path path, plat::Vector3 pos) { return Ops::ClosestPointOnPath(path, pos); }

}  // namespace PathMath

}  // namespace NuvakLib::Math
