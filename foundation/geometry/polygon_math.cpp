/*
 * Measures, tests, resizes and merges polygons given as point lists. The Vector2 and Vector3
 * overloads share one template each, and every walk wraps around from the last point to the first.
 * Merging turns a polygon with holes into a single outline: CombineAll sorts the holes by their
 * rightmost point and feeds them one by one to Combine, whose result is the polygon for the next
 * hole.
 */
#include "foundation/geometry/polygon_math.hpp"

#include <cstddef>
#include <limits>

#include "foundation/collections/sort_extensions.hpp"
#include "foundation/math/line_math.hpp"

namespace NuvakLib::Math::PolygonMath {
namespace {

template <class V>
float ShoelaceArea(const std::vector<V>& points) {
  const std::size_t n = points.size();
  if (n == 0) return 0.0f;
  float sum = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const V& prev = points[i == 0 ? n - 1 : i - 1];
    const V& cur = points[i];
    // For the unit square (0,0), (1,0), (1,1), (0,1) the terms are 0, 0, 1 and 1, which gives area
    // 1; the reverse order gives -1.
    sum += prev.x * cur.y - prev.y * cur.x;
  }
  return 0.5f * sum;
}

template <class V>
void Resize(std::vector<V>& polygon, float offset) {
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const V prev = polygon[i == 0 ? n - 1 : i - 1];
    const V cur = polygon[i];
    const V next = polygon[(i + 1) % n];
    // Points away from both neighbours: out of the polygon at a convex corner, into it at a reflex
    // one. The offset is measured along this bisector, so a square's corner moved by 1 shifts its
    // x and y by about 0.71 each.
    const V d = ((cur - next).normalized() + (cur - prev).normalized()).normalized();
    polygon[i] = cur + d * offset;
  }
}

template <class V>
bool InsideEvenOdd(const std::vector<V>& polygon, plat::Vector2 point) {
  const std::size_t n = polygon.size();
  bool inside = false;
  for (std::size_t i = 0; i < n; ++i) {
    const V& pj = polygon[i == 0 ? n - 1 : i - 1];
    const V& pi = polygon[i];
    // Counts crossings to the right of the point. The half-open comparison counts a vertex passed
    // between two edges once, and skips horizontal edges, so the division never sees pj.y equal to
    // pi.y.
    if ((point.y < pj.y) != (point.y < pi.y) &&
        point.x < (pj.x - pi.x) * (point.y - pi.y) / (pj.y - pi.y) + pi.x)
      inside = !inside;
  }
  return inside;
}

// The first of equal maxima wins. An empty list also gives 0, so callers check for that before
// indexing.
std::size_t RightmostIndex(const std::vector<plat::Vector2>& points) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (points[i].x > points[best].x) best = i;
  return best;
}

}  // namespace

float Area(const std::vector<plat::Vector2>& points) { return ShoelaceArea(points); }
float Area(const std::vector<plat::Vector3>& points) { return ShoelaceArea(points); }

// Positive area is clockwise order when y points down.
bool IsClockwise(const std::vector<plat::Vector2>& points) { return Area(points) > 0.0f; }
bool IsClockwise(const std::vector<plat::Vector3>& points) { return Area(points) > 0.0f; }

void ResizePolygon(std::vector<plat::Vector2>& polygon, float offset) { Resize(polygon, offset); }
void ResizePolygon(std::vector<plat::Vector3>& polygon, float offset) { Resize(polygon, offset); }

bool IsInsidePolygon(const std::vector<plat::Vector2>& polygon, plat::Vector2 point) {
  return InsideEvenOdd(polygon, point);
}
bool IsInsidePolygon(const std::vector<plat::Vector3>& polygon, plat::Vector2 point) {
  return InsideEvenOdd(polygon, point);
}

std::vector<plat::Vector2> Combine(const std::vector<plat::Vector2>& polygon,
                                   const std::vector<plat::Vector2>& hole) {
  const std::size_t n = polygon.size();
  const std::size_t m = hole.size();
  if (n == 0 || m == 0) {
    // Nothing to bridge: the outlines are just joined.
    std::vector<plat::Vector2> result = polygon;
    result.insert(result.end(), hole.begin(), hole.end());
    return result;
  }
  const std::size_t h = RightmostIndex(hole);
  const plat::Vector2 H = hole[h];

  std::size_t edge = 0;
  float bestSqr = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < n; ++i) {
    const plat::Vector2 e1 = polygon[i];
    const plat::Vector2 e2 = polygon[(i + 1) % n];
    // Only edges that strictly cross the height of H count; one with an end exactly at that height
    // is skipped. If no edge qualifies, edge 0 stays selected.
    if ((e1.y - H.y) * (e2.y - H.y) >= 0.0f) continue;
    if (!(H.x < e1.x || H.x < e2.x)) continue;
    const plat::Vector3 closest = Nuvak::NuvakLib::Math::LineMath::GetClosestPointOnLineSegment(
        plat::Vector3(H), plat::Vector3(e1), plat::Vector3(e2));
    const float sqr = (closest - plat::Vector3(H)).sqrMagnitude();
    if (sqr < bestSqr) {
      bestSqr = sqr;
      edge = i;
    }
  }
  const std::size_t a = polygon[(edge + 1) % n].x > polygon[edge].x ? (edge + 1) % n : edge;

  std::vector<plat::Vector2> result;
  result.reserve(n + m + 2);
  // Both rings repeat their starting point, so the bridge is walked there and back: 4 polygon and
  // 3 hole points give 9. Its area terms cancel and the hole's signed area is added, so a hole
  // must wind against the polygon to be cut out.
  for (std::size_t k = 0; k <= n; ++k) result.push_back(polygon[(a + k) % n]);
  for (std::size_t k = 0; k <= m; ++k) result.push_back(hole[(h + k) % m]);
  return result;
}

std::vector<plat::Vector2> CombineAll(const std::vector<plat::Vector2>& path,
                                      const std::vector<std::vector<plat::Vector2>>& holes) {
  struct Hole {
    const std::vector<plat::Vector2>* points;
    float maxX;
  };
  std::vector<Hole> order;
  order.reserve(holes.size());
  for (const auto& hole : holes)
    order.push_back(
        {&hole, hole.empty() ? -std::numeric_limits<float>::infinity() : hole[RightmostIndex(hole)].x});
  // Larger x first; equal keys keep their given order.
  NuvakLib::SortExtensions::Sort<Hole>(
      order, [](const Hole& a, const Hole& b) { return a.maxX > b.maxX ? -1 : (a.maxX < b.maxX ? 1 : 0); });
  std::vector<plat::Vector2> result = path;
  // Going from right to left lets a hole bridge to an edge of one already merged on its right.
  for (const Hole& hole : order) result = Combine(result, *hole.points);
  return result;
}

}  // namespace NuvakLib::Math::PolygonMath
