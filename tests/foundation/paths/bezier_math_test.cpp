/*
 * Tests cubic curve evaluation, arc length, the search for the parameter at a given distance, and
 * splitting. Curves are lists of points with an index to the first of four control points, so
 * neighbouring curves in a chain share an end. The search takes the curve's total length from the
 * caller, so the tests measure it with GetLengthSimpsons first. Lengths on the bent curve are
 * compared with an independent numeric sum.
 */
#include "foundation/paths/bezier_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/foundation_exception.hpp"

namespace {

namespace BezierMath = NuvakGame::Templates::Spline::BezierMath;
using plat::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// A symmetric arch whose speed varies, so that distance and parameter are not proportional.
const std::vector<Vector3> kArc = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
// Evenly spaced points give the constant speed 3, so length is simply 3 times the parameter span.
const std::vector<Vector3> kStraight = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
// Straight, but slow at both ends: x(t) = 3t^2(3 - 2t), symmetric about t = 0.5.
const std::vector<Vector3> kEased = {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {3, 0, 0}};

// The arc length by a fine trapezoid sum in double precision.
double ReferenceLength(const std::vector<Vector3>& p, double t0, double t1) {
  // Enough steps to make the sum's own error negligible beside the tolerances used by the tests.
  const int n = 200000;
  auto speed = [&](double t) {
    const double u = 1 - t;
    double d[3];
    for (int k = 0; k < 3; ++k) {
      auto c = [&](const Vector3& v) { return static_cast<double>(k == 0 ? v.x : k == 1 ? v.y : v.z); };
      // The derivative of a cubic curve, one axis at a time: the differences of neighbouring
      // control points weighted by 3u², 6ut and 3t².
      d[k] =
          3 * u * u * (c(p[1]) - c(p[0])) + 6 * u * t * (c(p[2]) - c(p[1])) + 3 * t * t * (c(p[3]) - c(p[2]));
    }
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  };
  double sum = 0;
  const double h = (t1 - t0) / n;
  for (int i = 0; i < n; ++i) sum += (speed(t0 + i * h) + speed(t0 + (i + 1) * h)) * 0.5 * h;
  return sum;
}

TEST(BezierMathTest, PointsAndDerivatives) {
  ExpectNear(BezierMath::GetPoint(kArc, 0, 0.5f), {0.5f, 0.75f, 0});
  // Parameters outside 0 to 1 are clamped to the nearer end point.
  ExpectNear(BezierMath::GetPoint(kArc[0], kArc[1], kArc[2], kArc[3], -1.0f), kArc[0]);
  ExpectNear(BezierMath::GetPoint(kArc, 0, 2.0f), kArc[3]);
  for (float t : {0.0f, 0.3f, 0.5f, 1.0f})
    ExpectNear(BezierMath::GetFirstDerivative(kArc[0], kArc[1], kArc[2], kArc[3], t),
               BezierMath::DeCasteljausAlgorithmDerivative(kArc, 0, t));
  // At t = 2, u is -1, so x is 6 * -1 * 2 * 1 = -12 and y is 3 - 12 = -9.
  ExpectNear(BezierMath::DeCasteljausAlgorithmDerivative(kArc, 0, 2.0f), {-12, -9, 0});  // not clamped
  ExpectNear(BezierMath::GetFirstDerivative(kArc[0], kArc[1], kArc[2], kArc[3], 2.0f),
             {0, -3, 0});  // clamped
  // The integrand is the speed, the length of the derivative: 3 times the distance of 1 between
  // the first two points.
  EXPECT_FLOAT_EQ(BezierMath::GetArcLengthIntegrand(kArc, 0, 0.0f), 3.0f);
}

TEST(BezierMathTest, SimpsonLengths) {
  EXPECT_FLOAT_EQ(BezierMath::GetLengthSimpsons(kStraight, 0, 0.0f, 1.0f), 3.0f);
  EXPECT_FLOAT_EQ(BezierMath::GetLengthSimpsons(kStraight, 0, 0.0f, 0.5f), 1.5f);
  EXPECT_NEAR(BezierMath::GetLengthSimpsons(kArc, 0, 0.0f, 1.0f), ReferenceLength(kArc, 0, 1), 1e-4);
  EXPECT_NEAR(BezierMath::GetLengthSimpsons(kArc, 0, 0.2f, 0.7f), ReferenceLength(kArc, 0.2, 0.7), 1e-4);
  EXPECT_NEAR(BezierMath::GetLengthSimpsons(kEased, 0, 0.0f, 1.0f), 3.0f, 1e-3f);
  // A chain: curve 1 starts at index 3 and shares its first point.
  const std::vector<Vector3> chain = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
                                      {3, 1, 0}, {3, 2, 0}, {3, 3, 0}};
  EXPECT_FLOAT_EQ(BezierMath::GetLengthSimpsons(chain, 3, 0.0f, 1.0f), 3.0f);
  // The argument is a point index, not a curve number. Seven points allow 3 as the last start,
  // because a curve from 4 would need a point at index 7.
  EXPECT_THROW(BezierMath::GetLengthSimpsons(chain, 4, 0.0f, 1.0f), NuvakLib::FoundationException);
  EXPECT_THROW(BezierMath::GetPoint(chain, -1, 0.0f), NuvakLib::FoundationException);
}

TEST(BezierMathTest, ParameterAtDistance) {
  const float total = BezierMath::GetLengthSimpsons(kEased, 0, 0.0f, 1.0f);
  // Takes the iteration limit as an option so that the starting estimate can be looked at on its
  // own.
  const auto tAt = [&](float d, int iterations = BezierMath::MaxIterationNumber) {
    return BezierMath::GetTValueAtDistance(kEased, 0, d, total, iterations, BezierMath::DefaultTargetError);
  };
  // By symmetry, half the length is reached at half the parameter, even though the speed is not
  // constant.
  EXPECT_NEAR(tAt(total * 0.5f), 0.5f, 1e-3f);
  EXPECT_NEAR(tAt(total), 1.0f, 1e-3f);
  // The estimate is distance divided by total length. The true parameter for this distance is
  // about 0.326, so the iterations do matter on this curve.
  EXPECT_EQ(tAt(total * 0.25f, 0), 0.25f);  // no iterations: the first estimate
  // The curve runs straight along x from 0, so the distance travelled and the x coordinate are the
  // same number.
  ExpectNear(BezierMath::GetPositionAtDistance(kEased, 0, 0.75f, total, 32, 0.001f), {0.75f, 0, 0}, 2e-3f);

  const float arcTotal = BezierMath::GetLengthSimpsons(kArc, 0, 0.0f, 1.0f);
  EXPECT_EQ(BezierMath::GetTValueAtDistance(kArc, 0, 0.0f, arcTotal, 32, 0.001f), 0.0f);
  for (float share : {0.1f, 0.4f, 0.8f}) {
    const float t = BezierMath::GetTValueAtDistance(kArc, 0, arcTotal * share, arcTotal, 32, 0.0001f);
    // Measures the curve up to the returned t and expects the requested distance back, which
    // avoids needing a closed formula for t.
    EXPECT_NEAR(ReferenceLength(kArc, 0, t), arcTotal * share, 1e-3) << share;
  }
}

TEST(BezierMathTest, DegenerateCurvesGiveDefinedParameters) {
  const std::vector<Vector3> point(4, Vector3(2, 3, 4));
  const float total = BezierMath::GetLengthSimpsons(point, 0, 0.0f, 1.0f);
  // With a total length of 0 the first estimate would divide by zero, so the parameter must come
  // back as exactly 0 for any distance asked.
  EXPECT_EQ(total, 0.0f);
  EXPECT_EQ(BezierMath::GetTValueAtDistance(point, 0, 0.0f, total, 32, 0.001f), 0.0f);
  EXPECT_EQ(BezierMath::GetTValueAtDistance(point, 0, 1.0f, total, 32, 0.001f), 0.0f);
  ExpectNear(BezierMath::GetPositionAtDistance(point, 0, 0.5f, total, 32, 0.001f), point[0]);

  // p0 == p1: the curve does not move at t = 0, where the first Newton step is taken.
  const float eased = BezierMath::GetLengthSimpsons(kEased, 0, 0.0f, 1.0f);
  // A step that divides by the speed would compute 0 / 0 here.
  EXPECT_EQ(BezierMath::GetTValueAtDistance(kEased, 0, 0.0f, eased, 32, 0.001f), 0.0f);
  // Both handles on the middle: the speed vanishes at t = 0.5.
  const std::vector<Vector3> cusp = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  const float cuspTotal = BezierMath::GetLengthSimpsons(cusp, 0, 0.0f, 1.0f);
  for (float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    const float t = BezierMath::GetTValueAtDistance(cusp, 0, cuspTotal * share, cuspTotal, 32, 0.001f);
    // Only finiteness is required, so a NaN or infinity at any share fails while the accuracy of t
    // is not judged.
    EXPECT_TRUE(std::isfinite(t)) << share;
  }
}

TEST(BezierMathTest, SplitAtTheMiddle) {
  Vector3 left[4], right[4];
  BezierMath::Split(kStraight, left, right);
  // Splitting repeatedly averages neighbouring points. The halves share the middle point 1.5, and
  // each keeps even spacing at half the original step.
  const float lx[] = {0, 0.5f, 1, 1.5f}, rx[] = {1.5f, 2, 2.5f, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(left[i].x, lx[i]);
    EXPECT_FLOAT_EQ(right[i].x, rx[i]);
  }
  ExpectNear(left[3], BezierMath::GetPoint(kStraight, 0, 0.5f));

  BezierMath::Split(kArc, left, right);
  ExpectNear(left[0], kArc[0]);
  ExpectNear(right[3], kArc[3]);
  // Each half is a full curve with its own 0 to 1, so its middle is the quarter or three-quarter
  // point of the original.
  ExpectNear(BezierMath::GetPoint(left[0], left[1], left[2], left[3], 0.5f),
             BezierMath::GetPoint(kArc, 0, 0.25f));
  ExpectNear(BezierMath::GetPoint(right[0], right[1], right[2], right[3], 0.5f),
             BezierMath::GetPoint(kArc, 0, 0.75f));
  Vector3 small[3];
  // Each output must hold four points; an array of three is refused.
  EXPECT_THROW(BezierMath::Split(kArc, small, right), NuvakLib::FoundationException);
}

}  // namespace
