#pragma once
// Moving a cursor along a 2D polyline by arc length, plus lengths, directions,
// signed distances and closest points. The path belongs to the caller and is
// never kept. See polyline.hpp for degenerate paths and index errors.

#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>

#include "foundation/paths/path_walker2d.hpp"
#include "platform/math/vector2.hpp"

namespace NuvakLib::Math::PathMath2D {

using Path = std::span<const plat::Vector2>;

/// Moves forwards; true when the end was reached (also exactly on the last point).
bool Walk(Path path, PathWalker2D& walker, float movement);
/// Moves backwards; false, with the walker at the start, when it ran past the start.
bool WalkBack(Path path, PathWalker2D& walker, float movement);
PathWalker2D GetStartWalker(Path path);
/// On the last point, as the end of the last segment.
PathWalker2D GetEndWalker(Path path);
/// The point currentDistanceToIdx along segment currentIdx; its start when the segment
/// is at most 1e-5 long.
plat::Vector2 GetPosition(Path path, std::int32_t currentIdx, float currentDistanceToIdx);
/// The unit direction of segment currentIdx (the last segment past the end); zero for a
/// segment at most 1e-5 long.
plat::Vector2 GetDirection(Path path, std::int32_t currentIdx);
plat::Vector2 GetDirection(Path path, const PathWalker2D& walker);
float GetSegmentLength(Path path, std::int32_t idx);
/// 0 for fewer than two points.
float GetLength(Path path);
/// Arc position of p1 minus arc position of p2: negative when p1 lies before p2.
float GetSignedDistance(Path path, const PathWalker2D& p1, const PathWalker2D& p2);
/// The walker at the point nearest to pos; the first of equally near segments wins.
PathWalker2D GetClosestPointOnPath(Path path, plat::Vector2 pos);

/// Of the components in list (pointers or handles to components, each live), the one
/// whose object lies nearest to pos in x and y; the first of equally near ones wins, and
/// an empty list gives an empty result.
template <class List>
auto GetClosestPoint(plat::Vector2 pos, const List& list) -> std::decay_t<decltype(*std::begin(list))> {
  std::decay_t<decltype(*std::begin(list))> best{};
  float bestSqr = 0.0f;
  bool first = true;
  for (const auto& item : list) {
    const float sqr = (item->transform().position().xy() - pos).sqrMagnitude();
    if (first || sqr < bestSqr) {
      best = item;
      bestSqr = sqr;
      first = false;
    }
  }
  return best;
}

}  // namespace NuvakLib::Math::PathMath2D
