/*
 * Builds boxes, cuts them by planes and measures the results. A solid is a vertex list with faces
 * that index into it, and a cut leaves its source alone: clipped() trims the faces into a new
 * solid, then closes the opening with one cap. Volume and centroid depend on the loops being wound
 * outward, while containment and convexity read the stored face planes, so each face's loop and
 * plane must agree.
 */
#include "platform/demolition/convex_polyhedron.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

namespace plat {

using detail::Plane3d;
using detail::Vec3d;

namespace {

// Newell's normal: stable for any planar loop, collinear runs included; it
// points the way cross(v1 - v0, v2 - v0) does, out of the solid for our loops.
Vec3d loopNormal(const std::vector<Vec3d>& vertices, const std::vector<int>& loop) {
  Vec3d n;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Vec3d a = vertices[loop[i]];
    const Vec3d b = vertices[loop[(i + 1) % loop.size()]];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return detail::normalized(n);
}

Vec3d loopCentre(const std::vector<Vec3d>& vertices, const std::vector<int>& loop) {
  Vec3d c;
  for (int i : loop) c += vertices[i];
  return c / static_cast<double>(loop.size());
}

Vec3d vertexMean(const std::vector<Vec3d>& vertices) {
  Vec3d c;
  for (const Vec3d& v : vertices) c += v;
  return vertices.empty() ? c : c / static_cast<double>(vertices.size());
}

// Orders points that lie on one plane into a loop wound around its normal.
std::vector<int> sortAroundNormal(const std::vector<Vec3d>& vertices, std::vector<int> ids, Vec3d normal) {
  Vec3d c;
  for (int i : ids) c += vertices[i];
  c = c / static_cast<double>(ids.size());
  // The helper axis must not be nearly parallel to the normal, or the cross product below would
  // shrink towards zero and give no usable direction.
  const Vec3d helper = std::abs(normal.x) < 0.9 ? Vec3d{1, 0, 0} : Vec3d{0, 1, 0};
  const Vec3d u = detail::normalized(detail::cross(normal, helper));
  const Vec3d v = detail::cross(normal, u);
  std::sort(ids.begin(), ids.end(), [&](int a, int b) {
    const Vec3d da = vertices[a] - c, db = vertices[b] - c;
    return std::atan2(detail::dot(da, v), detail::dot(da, u)) <
           std::atan2(detail::dot(db, v), detail::dot(db, u));
  });
  // A loop that came out wound against the normal is turned round, since the cap has to face the
  // same way as its plane.
  if (ids.size() >= 3 && detail::dot(loopNormal(vertices, ids), normal) < 0)
    std::reverse(ids.begin(), ids.end());
  return ids;
}

}  // namespace

ConvexPolyhedron ConvexPolyhedron::box(Vec3d min, Vec3d max, FaceKind kind) {
  ConvexPolyhedron p;
  for (int i = 0; i < 8; ++i) {
    // Corner i takes the maximum on each axis whose bit is set: corner 5 is (max.x, min.y, max.z).
    p.vertices_.push_back({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
  }
  // One loop per face (corner index bits: x = 1, y = 2, z = 4), wound outward.
  const int loops[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                           {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  // The box centre lies inside, so a normal that points towards it marks a loop to reverse. This
  // also keeps the faces outward when min and max are swapped on an axis.
  const Vec3d centre = (min + max) * 0.5;
  for (const auto& l : loops) {
    Face f{{l[0], l[1], l[2], l[3]}, {}, kind};
    Vec3d n = loopNormal(p.vertices_, f.loop);
    if (detail::dot(n, loopCentre(p.vertices_, f.loop) - centre) < 0) {
      std::reverse(f.loop.begin(), f.loop.end());
      n = -n;
    }
    f.plane = {n, detail::dot(n, loopCentre(p.vertices_, f.loop))};
    p.faces_.push_back(std::move(f));
  }
  return p;
}

ConvexPolyhedron ConvexPolyhedron::clipped(const Plane3d& plane, FaceKind kind, double tolerance) const {
  if (empty()) return {};
  const std::size_t n = vertices_.size();
  std::vector<double> dist(n);
  std::vector<int> side(n);
  bool anyOut = false, anyIn = false;
  for (std::size_t i = 0; i < n; ++i) {
    dist[i] = plane.distance(vertices_[i]);
    // Three classes, not two: vertices within the tolerance count as lying on the plane and are
    // reused as they are, which avoids tiny edges beside the cut.
    side[i] = dist[i] > tolerance ? 1 : dist[i] < -tolerance ? -1 : 0;
    anyOut |= side[i] > 0;
    anyIn |= side[i] < 0;
  }
  if (!anyOut) return *this;
  // Nothing lies strictly behind the plane, so at most a sliver as thick as the tolerance would be
  // left, and the result is the empty solid.
  if (!anyIn) return {};

  ConvexPolyhedron out;
  std::vector<int> remap(n, -1);
  std::vector<bool> onPlane;
  // Copies a source vertex on first use and returns its new index afterwards, so neighbouring
  // faces go on sharing it. The onPlane flags must grow together with out.vertices_, here and in
  // crossing().
  auto keep = [&](int i) {
    if (remap[i] < 0) {
      remap[i] = static_cast<int>(out.vertices_.size());
      out.vertices_.push_back(vertices_[i]);
      onPlane.push_back(side[i] == 0);
    }
    return remap[i];
  };
  std::map<std::pair<int, int>, int> crossings;
  auto crossing = [&](int a, int b) {
    // The two faces at an edge walk it in opposite directions. Sorting the ends gives both the
    // same key, hence the same new vertex, and the solid stays closed.
    const auto key = std::minmax(a, b);
    auto [it, fresh] = crossings.try_emplace({key.first, key.second}, -1);
    if (fresh) {
      // The ends lie strictly on opposite sides, so the divisor is not zero. Distances of 1 and -3
      // give t = 0.25, a quarter of the way from a to b.
      const double t = dist[a] / (dist[a] - dist[b]);
      it->second = static_cast<int>(out.vertices_.size());
      out.vertices_.push_back(vertices_[a] + (vertices_[b] - vertices_[a]) * t);
      onPlane.push_back(true);
    }
    return it->second;
  };

  for (const Face& f : faces_) {
    // A face with no vertex strictly behind the plane is dropped whole; the cap covers what it
    // leaves open.
    if (std::none_of(f.loop.begin(), f.loop.end(), [&](int i) { return side[i] < 0; })) continue;
    Face kept{{}, f.plane, f.kind};
    for (std::size_t k = 0; k < f.loop.size(); ++k) {
      const int a = f.loop[k], b = f.loop[(k + 1) % f.loop.size()];
      if (side[a] <= 0) kept.loop.push_back(keep(a));
      // Only strictly opposite sides add a crossing, so a vertex on the plane is not entered
      // twice. For a square with sides -1, -1, 1, 1 the loop becomes two kept corners and two
      // crossings.
      if (side[a] * side[b] < 0) kept.loop.push_back(crossing(a, b));
    }
    if (kept.loop.size() >= 3) out.faces_.push_back(std::move(kept));
  }

  // The cap is bounded by the on-plane edges of the kept faces, run backwards.
  std::set<std::pair<int, int>> planeEdges;
  for (const Face& f : out.faces_) {
    for (std::size_t k = 0; k < f.loop.size(); ++k) {
      const int a = f.loop[k], b = f.loop[(k + 1) % f.loop.size()];
      if (onPlane[a] && onPlane[b]) planeEdges.insert({a, b});
    }
  }
  std::map<int, int> next;
  bool branched = false;
  for (const auto& [a, b] : planeEdges) {
    if (planeEdges.count({b, a})) continue;  // shared by two kept faces: not on the cap's rim
    // The edge is stored from b to a, which winds the cap against its neighbours as a closed solid
    // needs. A second edge leaving the same vertex means the rim is not a simple loop.
    branched |= !next.try_emplace(b, a).second;
  }
  Face cap{{}, plane, kind};
  if (!branched && next.size() >= 3) {
    int at = next.begin()->first;
    // The step limit ends the walk even if it enters a cycle that does not pass through its start.
    for (std::size_t steps = 0; steps <= next.size(); ++steps) {
      cap.loop.push_back(at);
      auto it = next.find(at);
      if (it == next.end()) break;
      at = it->second;
      if (at == cap.loop.front()) break;
    }
    // The rim is accepted only if the walk returned to its start and used every stored edge; two
    // separate loops, for example, fail the size test.
    if (at != cap.loop.front() || cap.loop.size() != next.size()) cap.loop.clear();
  }
  if (cap.loop.empty()) {
    // Inconsistent rim (only from tolerance ties): fall back to sorting the
    // on-plane vertices around the plane normal.
    std::set<int> ids;
    for (const Face& f : out.faces_) {
      for (int i : f.loop) {
        if (onPlane[i]) ids.insert(i);
      }
    }
    if (ids.size() >= 3) cap.loop = sortAroundNormal(out.vertices_, {ids.begin(), ids.end()}, plane.normal);
  }
  if (cap.loop.size() >= 3) out.faces_.push_back(std::move(cap));
  // Fewer than four flat faces cannot enclose a volume, so such a remainder becomes the empty
  // solid.
  if (out.faces_.size() < 4) return {};
  return out;
}

// Each face is fanned into triangles, and each triangle forms a tetrahedron with the vertex mean.
// A unit cube gives 12 triple products of 0.5, and 6 / 6 is 1. Measuring from the mean keeps the
// numbers small for solids far from the origin.
double ConvexPolyhedron::volume() const {
  if (empty()) return 0;
  const Vec3d ref = vertexMean(vertices_);
  double total = 0;
  for (const Face& f : faces_) {
    const Vec3d a = vertices_[f.loop[0]] - ref;
    for (std::size_t k = 1; k + 1 < f.loop.size(); ++k) {
      total += detail::dot(a, detail::cross(vertices_[f.loop[k]] - ref, vertices_[f.loop[k + 1]] - ref));
    }
  }
  return total / 6.0;
}

Vec3d ConvexPolyhedron::centroid() const {
  if (vertices_.empty()) return {};
  const Vec3d ref = vertexMean(vertices_);
  double total = 0;
  Vec3d moment;
  for (const Face& f : faces_) {
    const Vec3d a = vertices_[f.loop[0]] - ref;
    for (std::size_t k = 1; k + 1 < f.loop.size(); ++k) {
      const Vec3d b = vertices_[f.loop[k]] - ref, c = vertices_[f.loop[k + 1]] - ref;
      const double v = detail::dot(a, detail::cross(b, c));
      total += v;
      // The tetrahedron's fourth corner is ref, the zero of these coordinates, so its centre is (a
      // + b + c) / 4. The weights are six times the volumes, but that factor cancels in the final
      // division.
      moment += (a + b + c) * (v / 4.0);
    }
  }
  return total > 0 ? ref + moment / total : ref;
}

// Without vertices min stays at plus infinity and max at minus infinity, so callers need to test
// for an empty solid first.
void ConvexPolyhedron::bounds(Vec3d& min, Vec3d& max) const {
  constexpr double inf = std::numeric_limits<double>::infinity();
  min = {inf, inf, inf};
  max = {-inf, -inf, -inf};
  for (const Vec3d& v : vertices_) {
    for (int a = 0; a < 3; ++a) {
      min[a] = std::min(min[a], v[a]);
      max[a] = std::max(max[a], v[a]);
    }
  }
}

double ConvexPolyhedron::maxDistance(Vec3d from) const {
  double best = 0;
  for (const Vec3d& v : vertices_) best = std::max(best, detail::length(v - from));
  return best;
}

bool ConvexPolyhedron::contains(Vec3d p, double margin) const {
  if (empty()) return false;
  // The comparison is strict: with a margin of 0, a point exactly on a face is not contained.
  return std::all_of(faces_.begin(), faces_.end(),
                     [&](const Face& f) { return f.plane.distance(p) < -margin; });
}

bool ConvexPolyhedron::isClosed() const {
  if (empty()) return false;
  // Counts directed edges. A duplicate means two faces wound the same way along an edge, and a
  // missing reverse means a hole.
  std::map<std::pair<int, int>, int> uses;
  for (const Face& f : faces_) {
    for (std::size_t k = 0; k < f.loop.size(); ++k) ++uses[{f.loop[k], f.loop[(k + 1) % f.loop.size()]}];
  }
  return std::all_of(uses.begin(), uses.end(), [&](const auto& e) {
    auto back = uses.find({e.first.second, e.first.first});
    return e.second == 1 && back != uses.end() && back->second == 1;
  });
}

bool ConvexPolyhedron::isConvex(double tolerance) const {
  for (const Face& f : faces_) {
    for (const Vec3d& v : vertices_) {
      if (f.plane.distance(v) > tolerance) return false;
    }
  }
  return !empty();
}

}  // namespace plat
