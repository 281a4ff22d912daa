/*
 * Tests the convex solid used for fracturing: building boxes, clipping by a plane, and querying
 * volume, closure, convexity and containment. Clipping keeps the side where the plane's distance
 * is not positive and closes the opening with a face of the given kind. Fixed cases have volumes
 * worked out by hand; a seeded random run then checks properties that must hold for every cut.
 */
#include "platform/demolition/convex_polyhedron.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace plat {
namespace {

using detail::Plane3d;
using detail::Vec3d;

// This tolerance goes into clipping and the convexity checks; measured volumes of the fixed cases
// are held to the tighter 1e-12.
constexpr double kTol = 1e-9;

// Normal and offset are divided by the same length, which leaves the plane where it was: (1, 1, 1)
// with 1.5 becomes a unit normal with offset of about 0.866. The normal must not be zero.
Plane3d plane(Vec3d normal, double offset) {
  const double len = detail::length(normal);
  return {normal / len, offset / len};
}

ConvexPolyhedron unitCube() { return ConvexPolyhedron::box({0, 0, 0}, {1, 1, 1}, FaceKind::Outer); }

int countFaces(const ConvexPolyhedron& p, FaceKind kind) {
  int n = 0;
  for (const auto& f : p.faces()) n += f.kind == kind;
  return n;
}

TEST(ConvexPolyhedron, BoxIsAClosedConvexSolidWithOutwardFaces) {
  const ConvexPolyhedron box = ConvexPolyhedron::box({-1, 0, 2}, {1, 3, 2.5}, FaceKind::Outer);
  EXPECT_NEAR(box.volume(), 2 * 3 * 0.5, 1e-12);
  const Vec3d c = box.centroid();
  EXPECT_NEAR(c.x, 0, 1e-12);
  EXPECT_NEAR(c.y, 1.5, 1e-12);
  EXPECT_NEAR(c.z, 2.25, 1e-12);
  EXPECT_TRUE(box.isClosed());
  EXPECT_TRUE(box.isConvex(kTol));
  for (const auto& f : box.faces()) {
    const auto& v = box.vertices();
    // The cross product of the first corners gives the direction implied by the winding, which
    // must agree with the stored normal. The centroid's negative distance then shows that this
    // direction is outward.
    const Vec3d fan = detail::cross(v[f.loop[1]] - v[f.loop[0]], v[f.loop[2]] - v[f.loop[0]]);
    EXPECT_GT(detail::dot(fan, f.plane.normal), 0);
    EXPECT_LT(f.plane.distance(c), 0);
  }
}

TEST(ConvexPolyhedron, ClipKeepsThePartBehindThePlane) {
  struct Case {
    const char* name;
    Plane3d plane;
    double volume;
    int cutFaces;
  };
  // A plane that only touches the cube or misses it adds no cut face, even where it coincides with
  // an existing face. For "far corner off" the removed tetrahedron has legs of 3 - 2.5 = 0.5, so
  // its volume is 0.125 / 6.
  const Case cases[] = {
      {"half along x", plane({1, 0, 0}, 0.5), 0.5, 1},
      {"diagonal half", plane({1, 1, 1}, 1.5), 0.5, 1},
      {"corner tetrahedron", plane({1, 1, 1}, 1.0), 1.0 / 6.0, 1},
      {"through two edges", plane({1, 1, 0}, 1.0), 0.5, 1},
      {"far corner off", plane({1, 1, 1}, 2.5), 1.0 - 0.125 / 6.0, 1},
      {"grazing a corner", plane({1, 1, 1}, 3.0), 1.0, 0},
      {"on a face, solid behind", plane({1, 0, 0}, 1.0), 1.0, 0},
      {"on a face, solid in front", plane({-1, 0, 0}, 0.0), 1.0, 0},
      {"on the far face, solid in front", plane({-1, 0, 0}, -1.0), 0.0, 0},
      {"everything in front", plane({0, 1, 0}, -0.25), 0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ConvexPolyhedron cut = unitCube().clipped(c.plane, FaceKind::Cut, kTol);
    EXPECT_NEAR(cut.volume(), c.volume, 1e-12);
    EXPECT_EQ(countFaces(cut, FaceKind::Cut), c.cutFaces);
    if (c.volume > 0) {
      EXPECT_TRUE(cut.isClosed());
      EXPECT_TRUE(cut.isConvex(kTol));
    } else {
      // A remainder without thickness, as when the plane lies on the far face, must come back as
      // the empty solid and not as a flat one.
      EXPECT_TRUE(cut.empty());
    }
  }
}

TEST(ConvexPolyhedron, CutFaceLiesOnThePlaneAndMatchesTheSection) {
  // x + y <= 1 through two opposite edges: the section is a 1 x sqrt(2) rectangle.
  const Plane3d p = plane({1, 1, 0}, 1.0);
  const ConvexPolyhedron cut = unitCube().clipped(p, FaceKind::Cut, kTol);
  int found = 0;
  for (const auto& f : cut.faces()) {
    if (f.kind != FaceKind::Cut) continue;
    ++found;
    EXPECT_NEAR(detail::dot(f.plane.normal, p.normal), 1.0, 1e-12);
    double area = 0;
    const auto& v = cut.vertices();
    // The face is split into triangles fanning out from its first corner; a four-cornered loop
    // gives two, for k = 1 and k = 2.
    for (std::size_t k = 1; k + 1 < f.loop.size(); ++k) {
      area += detail::length(detail::cross(v[f.loop[k]] - v[f.loop[0]], v[f.loop[k + 1]] - v[f.loop[0]])) / 2;
      EXPECT_NEAR(p.distance(v[f.loop[k]]), 0, 1e-12);
    }
    EXPECT_NEAR(area, std::sqrt(2.0), 1e-12);
  }
  EXPECT_EQ(found, 1);
}

// Random cuts, many through existing corners and edges: both halves of every cut
// stay closed and convex and add up to the solid they came from.
TEST(ConvexPolyhedron, RepeatedCutsStayClosedConvexAndConserveVolume) {
  // The fixed seed makes a failing trial repeatable.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int trial = 0; trial < 40; ++trial) {
    ConvexPolyhedron solid = ConvexPolyhedron::box({-1, -1, -1}, {1, 1, 1}, FaceKind::Outer);
    for (int step = 0; step < 12 && !solid.empty(); ++step) {
      Vec3d normal{unit(rng), unit(rng), unit(rng)};
      // Very short vectors are skipped because their direction is poorly defined once normalized.
      if (detail::length(normal) < 0.1) continue;
      normal = detail::normalized(normal);
      // Every third cut passes exactly through a vertex of the current solid.
      const Vec3d through = step % 3 == 0 ? solid.vertices()[rng() % solid.vertices().size()]
                                          : solid.centroid() + Vec3d{unit(rng), unit(rng), unit(rng)} * 0.3;
      // With a unit normal, this offset puts the plane exactly through the chosen point.
      const Plane3d p{normal, detail::dot(normal, through)};
      const ConvexPolyhedron back = solid.clipped(p, FaceKind::Cut, kTol);
      // Negating both normal and offset describes the same plane seen from the other side, so this
      // clip yields the half that the first one discarded.
      const ConvexPolyhedron front = solid.clipped({-p.normal, -p.offset}, FaceKind::Cut, kTol);
      EXPECT_NEAR(back.volume() + front.volume(), solid.volume(), 1e-9);
      for (const ConvexPolyhedron* part : {&back, &front}) {
        if (part->empty()) continue;
        EXPECT_TRUE(part->isClosed());
        EXPECT_TRUE(part->isConvex(1e-9));
      }
      // The next cut works on the back half, so faces and corners pile up over the steps. If that
      // half is empty, the previous solid is kept.
      if (!back.empty()) solid = back;
    }
  }
}

TEST(ConvexPolyhedron, QueriesOnTheEmptySolid) {
  const ConvexPolyhedron none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.volume(), 0);
  // Having no faces does not count as closed, so callers must test for empty separately.
  EXPECT_FALSE(none.isClosed());
  EXPECT_FALSE(none.contains({0, 0, 0}, 0));
  EXPECT_TRUE(none.clipped(plane({1, 0, 0}, 0), FaceKind::Cut, kTol).empty());
}

TEST(ConvexPolyhedron, ContainsHonoursTheMargin) {
  const ConvexPolyhedron cube = unitCube();
  EXPECT_TRUE(cube.contains({0.5, 0.5, 0.5}, 0.1));
  // A point must lie at least the margin inside each face; here it is only 0.05 from x = 0 and 0.1
  // is asked for.
  EXPECT_FALSE(cube.contains({0.05, 0.5, 0.5}, 0.1));
  EXPECT_FALSE(cube.contains({1.5, 0.5, 0.5}, 0));
  EXPECT_NEAR(cube.maxDistance({0, 0, 0}), std::sqrt(3.0), 1e-12);
}

}  // namespace
}  // namespace plat
