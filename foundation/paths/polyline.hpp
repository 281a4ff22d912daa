/*
 * Moves and measures along a path by arc length, with static functions that hold no state: the
 * walker passed in carries the whole position. Its index and distance decide where it is, and the
 * stored point is refreshed on each move. Start and End build the boundary walkers that WalkBack
 * and Walk fall back on when a move runs off the path. Both moves check the index first, so a bad
 * one throws before the walker is changed.
 */
#pragma once
// The polyline walk shared by the 3D and 2D path helpers; use PathMath or
// PathMath2D. Segment i joins point i and point i + 1.
//
// Degenerate paths give defined results, never NaN: a zero-length segment places
// a walker at its start, and a path of one point holds every walker on that
// point (segment 0, distance 0). An empty path, a negative segment index, or a
// segment index past the last point throws NuvakLib::FoundationException.

#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "foundation/foundation_exception.hpp"
#include "foundation/math/line_math.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace NuvakLib::Math::detail {

[[noreturn]] void ThrowPathIndex(const char* operation, std::int64_t idx, std::size_t count);

inline plat::Vector3 ClosestOnSegment(plat::Vector3 pos, plat::Vector3 a, plat::Vector3 b) {
  return ::Nuvak::NuvakLib::Math::LineMath::GetClosestPointOnLineSegment(pos, a, b);
}
inline plat::Vector2 ClosestOnSegment(plat::Vector2 pos, plat::Vector2 a, plat::Vector2 b) {
  return ::Nuvak::NuvakLib::Math::LineMath::GetClosestPointOnLineSegment(plat::Vector3(pos), plat::Vector3(a),
                                                                         plat::Vector3(b))
      .xy();
}

// Walker must be an aggregate of index, distance and point in that order, because Start, End and
// ClosestPointOnPath fill it by position.
template <class Vec, class Walker>
struct Polyline {
  using Path = std::span<const Vec>;

  static std::int64_t Count(Path path) { return static_cast<std::int64_t>(path.size()); }

  static void CheckNotEmpty(Path path, const char* operation) {
    if (path.empty()) ThrowPathIndex(operation, 0, 0);
  }

  // A walker index may name the last point only on a one-point path.
  static void CheckWalkerIdx(Path path, std::int64_t idx, const char* operation) {
    // There is one segment fewer than points, so four points allow indices 0 to 2. A one-point
    // path has no segment but still accepts index 0, which is where Start and End put its walker.
    const std::int64_t last = Count(path) < 2 ? 0 : Count(path) - 2;
    if (path.empty() || idx < 0 || idx > last) ThrowPathIndex(operation, idx, path.size());
  }

  static float SegmentLength(Path path, std::int64_t idx) {
    if (idx < 0 || idx + 1 >= Count(path)) ThrowPathIndex("GetSegmentLength", idx, path.size());
    return Vec::distance(path[static_cast<std::size_t>(idx)], path[static_cast<std::size_t>(idx + 1)]);
  }

  static bool Walk(Path path, Walker& walker, float movement) {
    CheckWalkerIdx(path, walker.currentIdx, "Walk");
    const std::int64_t n = Count(path);
    // Measured from the start of the segment, so each pass compares with a full segment length.
    // With lengths 2 and 3, a walker 1.5 along segment 0 moved by 1 has 2.5, crosses into segment
    // 1 and stops 0.5 along it.
    float remaining = walker.currentDistanceToIdx + movement;
    while (walker.currentIdx < n - 1) {
      const std::size_t i = static_cast<std::size_t>(walker.currentIdx);
      const float len = Vec::distance(path[i], path[i + 1]);
      // The comparison is strict: landing exactly on a joint moves on to the next segment at
      // distance 0, and landing exactly on the last point leaves the loop and counts as the end.
      if (remaining < len) {
        walker.currentDistanceToIdx = remaining;
        // A zero-length segment is reached here only with a negative remainder; it has no direction.
        walker.currentPosition = len > 0.0f ? path[i] + (path[i + 1] - path[i]) / len * remaining : path[i];
        return false;
      }
      remaining -= len;
      ++walker.currentIdx;
    }
    // The index has now run to the last point, which CheckWalkerIdx rejects on a path with
    // segments; End puts it back on the last segment.
    walker = End(path);
    return true;
  }

  static bool WalkBack(Path path, Walker& walker, float movement) {
    CheckWalkerIdx(path, walker.currentIdx, "WalkBack");
    walker.currentDistanceToIdx -= movement;
    // With lengths 2 and 3, a walker 0.5 along segment 1 moved back by 1 gets -0.5, steps to
    // segment 0 and ends at -0.5 + 2 = 1.5. A distance of exactly 0 ends the loop, so reaching the
    // first point precisely still returns true.
    while (walker.currentDistanceToIdx < 0.0f) {
      --walker.currentIdx;
      if (walker.currentIdx < 0) break;
      walker.currentDistanceToIdx += SegmentLength(path, walker.currentIdx);
    }
    if (walker.currentIdx < 0) {
      walker = Start(path);
      return false;
    }
    walker.currentPosition = Position(path, walker.currentIdx, walker.currentDistanceToIdx);
    return true;
  }

  static Walker Start(Path path) {
    CheckNotEmpty(path, "GetStartWalker");
    return Walker{0, 0.0f, path[0]};
  }

  static Walker End(Path path) {
    CheckNotEmpty(path, "GetEndWalker");
    const std::int64_t n = Count(path);
    if (n == 1) return Walker{0, 0.0f, path[0]};
    // The distance is the full segment length, not 0 on a further segment, so WalkBack can
    // subtract from it directly.
    return Walker{static_cast<std::int32_t>(n - 2), SegmentLength(path, n - 2),
                  path[static_cast<std::size_t>(n - 1)]};
  }

  static Vec Position(Path path, std::int64_t idx, float distance) {
    CheckWalkerIdx(path, idx, "GetPosition");
    const std::size_t i = static_cast<std::size_t>(idx);
    if (i + 1 >= path.size()) return path[i];
    const Vec d = path[i + 1] - path[i];
    // A segment this short has no reliable direction to scale. Beyond this check the distance is
    // not clamped, so a value larger than the segment gives a point past its end.
    if (d.magnitude() <= 1e-5f) return path[i];
    return path[i] + d.normalized() * distance;
  }

  static Vec Direction(Path path, std::int64_t idx) {
    CheckNotEmpty(path, "GetDirection");
    if (idx < 0) ThrowPathIndex("GetDirection", idx, path.size());
    const std::int64_t n = Count(path);
    if (n < 2) return Vec{};
    const std::size_t i = static_cast<std::size_t>(idx + 1 < n ? idx : n - 2);
    return (path[i + 1] - path[i]).normalized();
  }

  static float Length(Path path) {
    float sum = 0.0f;
    // Written as i + 1 < size because size - 1 would wrap around on an empty path.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) sum += Vec::distance(path[i], path[i + 1]);
    return sum;
  }

  static float SignedDistance(Path path, const Walker& p1, const Walker& p2) {
    // On a shared segment the path is not read, so the index is not checked either.
    if (p1.currentIdx == p2.currentIdx) return p1.currentDistanceToIdx - p2.currentDistanceToIdx;
    const bool p1Lower = p1.currentIdx < p2.currentIdx;
    const std::int64_t lo = p1Lower ? p1.currentIdx : p2.currentIdx;
    const std::int64_t hi = p1Lower ? p2.currentIdx : p1.currentIdx;
    float s = 0.0f;
    // Sums the whole segments from the lower walker's start to the higher one's. With lengths 2, 3
    // and 4, p1 at 1.5 on segment 0 and p2 at 1 on segment 2 give s = 5 and the result -(5 - 1.5 +
    // 1) = -4.5.
    for (std::int64_t i = lo; i < hi; ++i) s += SegmentLength(path, i);
    if (p1Lower) return -(s - p1.currentDistanceToIdx + p2.currentDistanceToIdx);
    return s - p2.currentDistanceToIdx + p1.currentDistanceToIdx;
  }

  static Walker ClosestPointOnPath(Path path, Vec pos) {
    Walker best = Start(path);
    float bestSqr = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      const Vec c = ClosestOnSegment(pos, path[i], path[i + 1]);
      const float sqr = (c - pos).sqrMagnitude();
      // Strictly less, so a point nearest to a joint is reported at the end of the earlier
      // segment, not at the start of the later one.
      if (sqr < bestSqr) {
        bestSqr = sqr;
        best = Walker{static_cast<std::int32_t>(i), Vec::distance(path[i], c), c};
      }
    }
    return best;
  }
};

}  // namespace NuvakLib::Math::detail
