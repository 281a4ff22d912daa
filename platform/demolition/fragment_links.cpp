/*
 * Finds which convex solids share a patch of face. A sweep along x first drops the pairs whose
 * bounding boxes lie farther apart than the reach, and the rest are compared face against face.
 * Two faces count once they are opposed, nearly coplanar and overlap in a common 2D frame.
 */
#include "platform/demolition/fragment_links.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace plat {

using detail::Vec3d;

namespace {

struct Point2 {
  double x, y;
};

double cross2(Point2 o, Point2 a, Point2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double area2(const std::vector<Point2>& poly) {
  double twice = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Point2 a = poly[i], b = poly[(i + 1) % poly.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return twice * 0.5;
}

// Area of the intersection of two counter-clockwise convex polygons.
double overlapArea(std::vector<Point2> subject, const std::vector<Point2>& clip) {
  // Each clip edge cuts the subject down to the half-plane on its left. That side is the inside
  // only for a counter-clockwise clip polygon, so callers must fix the winding first.
  for (std::size_t e = 0; e < clip.size() && !subject.empty(); ++e) {
    const Point2 a = clip[e], b = clip[(e + 1) % clip.size()];
    std::vector<Point2> out;
    for (std::size_t i = 0; i < subject.size(); ++i) {
      const Point2 p = subject[i], q = subject[(i + 1) % subject.size()];
      const double dp = cross2(a, b, p), dq = cross2(a, b, q);
      if (dp >= 0) out.push_back(p);
      if ((dp >= 0) != (dq >= 0)) {
        // One of dp and dq is negative and the other is not, so the divisor cannot be zero. With
        // dp = 3 and dq = -1, t is 0.75.
        const double t = dp / (dp - dq);
        out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
      }
    }
    subject = std::move(out);
  }
  return subject.size() >= 3 ? std::abs(area2(subject)) : 0.0;
}

bool facesTouch(const ConvexPolyhedron& a, const ConvexPolyhedron::Face& fa, const ConvexPolyhedron& b,
                const ConvexPolyhedron::Face& fb, double reach) {
  const Vec3d n = fa.plane.normal;
  // Lets the normals stray about 2.6 degrees from exactly opposite.
  if (detail::dot(n, fb.plane.normal) > -0.999) return false;
  // Distances are checked both ways: a small tilted face can stay near a large face's plane while
  // the large face's corners lie far from the small one's.
  for (int i : fb.loop) {
    if (std::abs(fa.plane.distance(b.vertices()[i])) > reach) return false;
  }
  for (int i : fa.loop) {
    if (std::abs(fb.plane.distance(a.vertices()[i])) > reach) return false;
  }
  // A normal close to the x axis takes y as helper, because a cross product of near-parallel
  // vectors is too short to normalise well.
  const Vec3d helper = std::abs(n.x) < 0.9 ? Vec3d{1, 0, 0} : Vec3d{0, 1, 0};
  const Vec3d u = detail::normalized(detail::cross(helper, n));
  const Vec3d v = detail::cross(n, u);  // u x v = n: fa's loop runs counter-clockwise in (u, v)
  auto project = [&](const ConvexPolyhedron& s, const std::vector<int>& loop) {
    std::vector<Point2> poly;
    for (int i : loop) poly.push_back({detail::dot(s.vertices()[i], u), detail::dot(s.vertices()[i], v)});
    return poly;
  };
  std::vector<Point2> pa = project(a, fa.loop), pb = project(b, fb.loop);
  if (area2(pa) < 0) std::reverse(pa.begin(), pa.end());
  // fb looks the other way, so its loop projects clockwise and must be turned for overlapArea.
  if (area2(pb) < 0) std::reverse(pb.begin(), pb.end());
  return overlapArea(pa, pb) > linkMinArea;
}

bool solidsTouch(const ConvexPolyhedron& a, const ConvexPolyhedron& b, double reach) {
  for (const auto& fa : a.faces()) {
    for (const auto& fb : b.faces()) {
      if (facesTouch(a, fa, b, fb, reach)) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::pair<int, int>> touchingPairs(const std::vector<ConvexPolyhedron>& solids, double expand) {
  // A negative expand counts as zero, so the slack remains.
  const double reach = std::max(0.0, expand) + linkSlack;
  const int n = static_cast<int>(solids.size());
  std::vector<Vec3d> lo(n), hi(n);
  for (int i = 0; i < n; ++i) solids[i].bounds(lo[i], hi[i]);
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return lo[a].x < lo[b].x || (lo[a].x == lo[b].x && a < b); });

  std::vector<std::pair<int, int>> pairs;
  for (int oi = 0; oi < n; ++oi) {
    const int i = order[oi];
    if (solids[i].empty()) continue;
    // The order rises by lowest x, so the first solid that starts beyond the reach ends the scan
    // for i.
    for (int oj = oi + 1; oj < n && lo[order[oj]].x <= hi[i].x + reach; ++oj) {
      const int j = order[oj];
      if (solids[j].empty()) continue;
      if (lo[j].y > hi[i].y + reach || lo[i].y > hi[j].y + reach) continue;
      if (lo[j].z > hi[i].z + reach || lo[i].z > hi[j].z + reach) continue;
      if (solidsTouch(solids[i], solids[j], reach)) pairs.push_back(std::minmax(i, j));
    }
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

}  // namespace plat
