/*
 * Checks the 4x4 matrix: element layout, building from translation, rotation and scale, inversion,
 * projections and lookAt. The layout test comes first because the later ones read single elements
 * by name. Most others push points or directions through a matrix and compare where they land,
 * using near for vectors and nearMatrix for whole matrices.
 */
#include "platform/math/matrix4x4.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

::testing::AssertionResult nearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
  // The index runs down the columns, so i % 4 is the row and i / 4 the column in the message.
  for (int i = 0; i < 16; ++i) {
    // Written as a negated <= so that a NaN element fails; a plain > would be false for NaN and
    // let it pass.
    if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
      return ::testing::AssertionFailure()
             << "element " << i % 4 << "," << i / 4 << " is " << actual[i] << ", expected " << expected[i];
  }
  return ::testing::AssertionSuccess();
}

TEST(Matrix4x4, StorageIsColumnMajorWithRowColumnNames) {
  Matrix4x4 m;
  // Each element holds its own index, so row r, column c must read r + 4 * c: m(2, 3) is 2 + 12 =
  // 14.
  for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i);
  EXPECT_EQ(m.m00, 0.0f);
  EXPECT_EQ(m.m10, 1.0f);
  EXPECT_EQ(m.m30, 3.0f);
  EXPECT_EQ(m.m01, 4.0f);
  EXPECT_EQ(m.m23, 14.0f);
  EXPECT_EQ(m(2, 3), 14.0f);
  EXPECT_EQ(m(3, 2), 11.0f);
  EXPECT_TRUE(near(m.getColumn(1), {4, 5, 6, 7}, 0.0f));
  EXPECT_TRUE(near(m.getRow(1), {1, 5, 9, 13}, 0.0f));
  m.setColumn(0, {-1, -2, -3, -4});
  m.setRow(3, {9, 9, 9, 9});
  // setRow ran after setColumn and both cover element (3, 0), so the column now ends in 9 instead
  // of -4.
  EXPECT_TRUE(near(m.getColumn(0), {-1, -2, -3, 9}, 0.0f));
  EXPECT_TRUE(near(m.getRow(3), {9, 9, 9, 9}, 0.0f));
  EXPECT_EQ(m.transpose()(0, 3), m(3, 0));
  EXPECT_EQ(m.transpose()(1, 2), m(2, 1));
  const Matrix4x4 fromColumns({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16});
  EXPECT_EQ(fromColumns.m03, 13.0f);
  EXPECT_EQ(fromColumns.m30, 4.0f);
  EXPECT_THROW(m[16] = 0.0f, std::out_of_range);
  EXPECT_THROW((void)m(4, 0), std::out_of_range);
  EXPECT_THROW((void)m(0, -1), std::out_of_range);
  EXPECT_THROW((void)m.getColumn(4), std::out_of_range);
  EXPECT_THROW(m.setRow(-1, {}), std::out_of_range);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
  const Quaternion yaw90 = Quaternion::euler(0, 90, 0);
  const Matrix4x4 m = Matrix4x4::trs({1, 2, 3}, yaw90, {2, 2, 2});
  // (1, 0, 0) -> scaled (2, 0, 0) -> turned (0, 0, -2) -> moved (1, 2, 1).
  EXPECT_TRUE(near(m.multiplyPoint3x4({1, 0, 0}), {1, 2, 1}));
  EXPECT_TRUE(near(m.multiplyPoint({1, 0, 0}), {1, 2, 1}));
  // A vector is a direction: it is scaled and turned but not moved, unlike the point above.
  EXPECT_TRUE(near(m.multiplyVector({1, 0, 0}), {0, 0, -2}));
  EXPECT_TRUE(near(m.getColumn(3), {1, 2, 3, 1}, 0.0f));
  EXPECT_EQ(m.m03, 1.0f);
  EXPECT_EQ(m.m13, 2.0f);
  EXPECT_EQ(m.m23, 3.0f);
  EXPECT_TRUE(nearMatrix(Matrix4x4::trs(Vector3::zero(), Quaternion::identity(), Vector3::one()),
                         Matrix4x4::identity(), 0.0f));
  // The product applies the right factor first.
  const Matrix4x4 parent = Matrix4x4::trs({0, 10, 0}, Quaternion::euler(90, 0, 0), {1, 1, 1});
  const Vector3 p{1, 2, 3};
  EXPECT_TRUE(near((parent * m).multiplyPoint3x4(p), parent.multiplyPoint3x4(m.multiplyPoint3x4(p)), 1e-5f));
  // With w = 1 the fourth column is added, so the product acts as a point transform; with w = 0 it
  // drops out and the product acts as a vector transform.
  EXPECT_TRUE(near(m * Vector4(p, 1.0f), Vector4(m.multiplyPoint3x4(p), 1.0f), 1e-5f));
  EXPECT_TRUE(near(m * Vector4(p, 0.0f), Vector4(m.multiplyVector(p), 0.0f), 1e-5f));
}

TEST(Matrix4x4, DeterminantAndInverse) {
  EXPECT_EQ(Matrix4x4::identity().determinant(), 1.0f);
  // Rotation and translation do not change volume, so the determinant is the product of the
  // scales: 2 * 3 * 4 = 24.
  EXPECT_NEAR(Matrix4x4::trs({5, 6, 7}, Quaternion::euler(10, 20, 30), {2, 3, 4}).determinant(), 24.0f,
              1e-4f);
  // The mirrored pose has a negative determinant, and the perspective matrix does not end in the
  // row (0, 0, 0, 1), so an inverse made only for rigid poses would fail here.
  const Matrix4x4 cases[] = {
      Matrix4x4::identity(),
      Matrix4x4::trs({5, -6, 7}, Quaternion::euler(10, 20, 30), {2, 3, 0.5f}),
      Matrix4x4::trs({0, 0, -100}, Quaternion::euler(-80, 170, 5), {-1, 1, 1}),
      Matrix4x4::perspective(60, 16.0f / 9.0f, 0.3f, 1000),
      Matrix4x4::ortho(-8, 8, -4.5f, 4.5f, 0.1f, 100),
  };
  for (const Matrix4x4& m : cases) {
    EXPECT_TRUE(nearMatrix(m * m.inverse(), Matrix4x4::identity(), 1e-4f));
    EXPECT_TRUE(nearMatrix(m.inverse() * m, Matrix4x4::identity(), 1e-4f));
  }
  const Matrix4x4 pose = cases[1];
  EXPECT_TRUE(near(pose.inverse().multiplyPoint3x4(pose.multiplyPoint3x4({1, 2, 3})), {1, 2, 3}, 1e-4f));
  // Singular: the zero matrix.
  EXPECT_TRUE(nearMatrix(Matrix4x4::zero().inverse(), Matrix4x4::zero(), 0.0f));
  // A zero y scale flattens space and cannot be undone; the answer is the zero matrix, not a
  // division by zero.
  EXPECT_TRUE(nearMatrix(Matrix4x4::trs({1, 2, 3}, Quaternion::identity(), {1, 0, 1}).inverse(),
                         Matrix4x4::zero(), 0.0f));
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToTheClipCube) {
  // fov 90: cot(45) = 1; aspect 2 halves x.
  const Matrix4x4 p = Matrix4x4::perspective(90, 2, 1, 100);
  EXPECT_NEAR(p.m00, 0.5f, 1e-6f);
  EXPECT_NEAR(p.m11, 1.0f, 1e-6f);
  // With near 1 and far 100, m22 is -(100 + 1) / (100 - 1) and m23 is -2 * 100 * 1 / (100 - 1).
  EXPECT_NEAR(p.m22, -101.0f / 99.0f, 1e-6f);
  EXPECT_NEAR(p.m23, -200.0f / 99.0f, 1e-5f);
  // This row puts -z into w, and multiplyPoint divides by it. Points in view therefore have
  // negative z, and near and far map to -1 and 1.
  EXPECT_EQ(p.m32, -1.0f);
  EXPECT_EQ(p.m33, 0.0f);
  EXPECT_TRUE(near(p.multiplyPoint({0, 0, -1}), {0, 0, -1}, 1e-5f));
  EXPECT_TRUE(near(p.multiplyPoint({0, 0, -100}), {0, 0, 1}, 1e-5f));
  // The top right corner of the near plane: y = tan(45) * 1, x = aspect * y.
  EXPECT_TRUE(near(p.multiplyPoint({2, 1, -1}), {1, 1, -1}, 1e-5f));
  // At depth 50 the view is 50 high and 100 wide on each side of the axis, so this is the upper
  // left edge. Depth depends on z alone, so a point on the axis supplies the expected z.
  EXPECT_TRUE(near(p.multiplyPoint({-100, 50, -50}), {-1, 1, p.multiplyPoint({0, 0, -50}).z}, 1e-5f));
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheClipCube) {
  const Matrix4x4 o = Matrix4x4::ortho(-2, 2, -1, 1, 0.1f, 10);
  EXPECT_TRUE(near(o.multiplyPoint({2, 1, -0.1f}), {1, 1, -1}, 1e-5f));
  EXPECT_TRUE(near(o.multiplyPoint({-2, -1, -10}), {-1, -1, 1}, 1e-5f));
  // The middle of the depth range, (0.1 + 10) / 2 = 5.05, maps to 0 because depth is linear here.
  EXPECT_TRUE(near(o.multiplyPoint({0, 0, -5.05f}), {0, 0, 0}, 1e-5f));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
  const Matrix4x4 m = Matrix4x4::lookAt({1, 2, 3}, {5, 2, 3}, Vector3::up());
  EXPECT_TRUE(near(m.multiplyVector(Vector3::forward()), Vector3::right()));
  EXPECT_TRUE(near(m.multiplyVector(Vector3::up()), Vector3::up()));
  EXPECT_TRUE(near(m.multiplyPoint3x4(Vector3::zero()), {1, 2, 3}));
  // The target is 4 units away, so going 4 along the local forward axis arrives at it. The matrix
  // takes local to world space, the opposite of a view matrix.
  EXPECT_TRUE(near(m.multiplyPoint3x4({0, 0, 4}), {5, 2, 3}));
}

}  // namespace
}  // namespace plat
