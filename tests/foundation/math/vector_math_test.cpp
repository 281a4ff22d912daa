/*
 * Covers vector helpers for turning angles, ray hits, perpendiculars, flattened distances,
 * clamping and rotation. The inputs are mostly axis-aligned or small whole numbers, so the
 * expected results can be worked out by hand. Sign conventions matter most here, because the angle
 * and rotation helpers do not all turn the same way.
 */
#include "foundation/math/vector_math.hpp"

#include <gtest/gtest.h>

namespace {

namespace VectorMath = NuvakLib::Math::VectorMath;
using plat::Vector2;
using plat::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(VectorMathTest, ClockwiseAngles) {
  EXPECT_FLOAT_EQ(VectorMath::ClockwiseAngle(Vector2(1, 0), Vector2(0, -1)), 90.0f);
  // Angles run from 0 up to 360 rather than being signed, so a quarter turn the other way is 270.
  EXPECT_FLOAT_EQ(VectorMath::ClockwiseAngle(Vector2(1, 0), Vector2(0, 1)), 270.0f);
  EXPECT_FLOAT_EQ(VectorMath::ClockwiseAngle(Vector2(1, 0), Vector2(-1, 0)), 180.0f);
  EXPECT_EQ(VectorMath::ClockwiseAngle(Vector2(2, 3), Vector2(2, 3)), 0.0f);
  // A zero vector has no direction; the result is defined as 0 rather than NaN.
  EXPECT_EQ(VectorMath::ClockwiseAngle(Vector2(0, 0), Vector2(1, 0)), 0.0f);
  const Vector3 up(0, 1, 0);
  // The turn is 90 when the cross product of the two vectors points against the axis: x cross z is
  // -y.
  EXPECT_FLOAT_EQ(VectorMath::ClockwiseAngle(Vector3(1, 0, 0), Vector3(0, 0, 1), up), 90.0f);
  EXPECT_FLOAT_EQ(VectorMath::ClockwiseAngle(Vector3(1, 0, 0), Vector3(0, 0, -1), up), 270.0f);
}

TEST(VectorMathTest, RayPoints) {
  const plat::Ray ray(Vector3(0, 10, 0), Vector3(0, -1, 1));
  ExpectNear(VectorMath::RayToPointAtY(ray, 0.0f), Vector3(0, 0, 10), 1e-4f);
  ExpectNear(VectorMath::RayToPointAtZ(ray, 4.0f), Vector3(0, 6, 4), 1e-4f);
  const plat::Ray sideways(Vector3(1, 2, 3), Vector3(2, 0, 0));
  // The direction has length 2, but the point must still land on x = 5 and not overshoot.
  ExpectNear(VectorMath::RayToPointAtX(sideways, 5.0f), Vector3(5, 2, 3));
  const plat::Plane ground(Vector3(0, 1, 0), 0.0f);
  ExpectNear(VectorMath::RayPointOnPlane(plat::Ray(Vector3(1, 5, 2), Vector3(0, -1, 0)), ground),
             Vector3(1, 0, 2));
  // A parallel ray reports distance 0: its origin.
  ExpectNear(VectorMath::RayPointOnPlane(plat::Ray(Vector3(1, 5, 2), Vector3(1, 0, 0)), ground),
             Vector3(1, 5, 2));
}

TEST(VectorMathTest, GetOrthogonalIsOrthogonalAndNonZero) {
  for (const Vector3 v :
       {Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(1, -1, 0), Vector3(3, 4, 5), Vector3(0, 1, 0)}) {
    const Vector3 o = VectorMath::GetOrthogonal(v);
    EXPECT_EQ(Vector3::dot(v, o), 0.0f);
    EXPECT_GT(o.sqrMagnitude(), 0.0f);
  }
  // The form (z, z, -x-y), which fits the result for (1, 2, 3), would be all zero for this input,
  // so it needs a different one.
  ExpectNear(VectorMath::GetOrthogonal(Vector3(1, -1, 0)), Vector3(1, 1, 1));
  ExpectNear(VectorMath::GetOrthogonal(Vector3(1, 2, 3)), Vector3(3, 3, -3));
}

TEST(VectorMathTest, DistancesOnPlanes) {
  EXPECT_FLOAT_EQ(VectorMath::DistanceOnPlaneXZ(Vector3(0, 5, 0), Vector3(3, -2, 4)), 5.0f);
  EXPECT_FLOAT_EQ(VectorMath::DistanceOnPlaneXY(Vector3(0, 0, 5), Vector3(3, 4, -1)), 5.0f);
  EXPECT_FLOAT_EQ(VectorMath::DistanceOnPlaneYZ(Vector3(7, 0, 0), Vector3(1, 3, 4)), 5.0f);
  // With a zero vector as the last argument nothing is flattened away, leaving the full length
  // sqrt(1 + 4 + 4) = 3.
  EXPECT_FLOAT_EQ(VectorMath::DistanceOnPlane(Vector3(0, 0, 0), Vector3(1, 2, 2), Vector3(0, 0, 0)), 3.0f);
}

TEST(VectorMathTest, ClampAndTurns) {
  ExpectNear(VectorMath::Clamp(Vector3(-5, 5, 0.5f), Vector3(0, 0, 0), Vector3(1, 2, 3)),
             Vector3(0, 2, 0.5f));
  ExpectNear(VectorMath::Clamp(Vector3(-5, 5, 0.5f), 0.0f, 1.0f), Vector3(0, 1, 0.5f));
  const Vector2 r = VectorMath::Rotate(Vector2(1, 0), 90.0f);
  EXPECT_NEAR(r.x, 0.0f, 1e-6f);
  EXPECT_NEAR(r.y, 1.0f, 1e-6f);
  // Rotate90 turns the opposite way from Rotate by +90; RotateMinus90 is the one that agrees with
  // it.
  const Vector2 q = VectorMath::Rotate90(Vector2(1, 0));
  EXPECT_EQ(q.x, 0.0f);
  EXPECT_EQ(q.y, -1.0f);
  const Vector2 m = VectorMath::RotateMinus90(Vector2(1, 0));
  EXPECT_EQ(m.x, 0.0f);
  EXPECT_EQ(m.y, 1.0f);
}

}  // namespace
