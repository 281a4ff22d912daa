/*
 * Builds, combines, inverts and applies 4x4 transforms. The fields are separate named members, so
 * a table of member pointers in column-major order ties index i to its field; indexed access,
 * inversion and the matrix product go through that table, while the transform builders and the
 * vector products name the fields directly. Builders start from the zero matrix and set just the
 * entries that differ from zero. Since points are column vectors, the right-hand factor of a
 * product acts first.
 */
#include "platform/math/matrix4x4.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/math/mathf.hpp"

namespace plat {

namespace {

// The elements in column-major order.
constexpr std::array<float Matrix4x4::*, 16> kElements = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// Copies the fields into a flat array where row R, column C sits at R + 4 * C, the layout that the
// inverse and the product count on.
std::array<float, 16> elements(const Matrix4x4& m) {
  std::array<float, 16> values;
  for (std::size_t i = 0; i < 16; ++i) values[i] = m.*kElements[i];
  return values;
}

void checkIndex(int index, int count, const char* operation) {
  if (index < 0 || index >= count)
    throw std::out_of_range(std::string("Matrix4x4::") + operation + ": index " + std::to_string(index) +
                            " is not 0 to " + std::to_string(count - 1));
}

}  // namespace

float Matrix4x4::operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }

float& Matrix4x4::operator()(int row, int column) {
  // Row and column are checked apart because the combined index can hide a mistake: row 5, column
  // 0 would give 5, a valid index that names m11.
  checkIndex(row, 4, "operator() row");
  checkIndex(column, 4, "operator() column");
  // Row 1, column 2 gives 1 + 2 * 4 = 9, the table entry for m12.
  return this->*kElements[static_cast<std::size_t>(row + column * 4)];
}

float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

float& Matrix4x4::operator[](int index) {
  checkIndex(index, 16, "operator[]");
  return this->*kElements[static_cast<std::size_t>(index)];
}

Vector4 Matrix4x4::getColumn(int index) const {
  // Element access checks the index too; checking here first makes the exception name getColumn.
  checkIndex(index, 4, "getColumn");
  return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::getRow(int index) const {
  checkIndex(index, 4, "getRow");
  return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::setColumn(int index, Vector4 column) {
  checkIndex(index, 4, "setColumn");
  for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::setRow(int index, Vector4 row) {
  checkIndex(index, 4, "setRow");
  for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

// Expands the rotation matrix of the quaternion and multiplies each of its columns by one scale
// component, which is the same as scaling before rotating. The formulas expect a unit quaternion,
// as nothing here divides by its length. For a quarter turn about z, z * z and w * z are both 0.5,
// so m00 is 0 and m10 is scale.x: the x axis lands on y.
Matrix4x4 Matrix4x4::trs(Vector3 position, Quaternion rotation, Vector3 scale) {
  const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
  Matrix4x4 m;
  m.m00 = (1.0f - 2.0f * (y * y + z * z)) * scale.x;
  m.m10 = 2.0f * (x * y + w * z) * scale.x;
  m.m20 = 2.0f * (x * z - w * y) * scale.x;
  m.m01 = 2.0f * (x * y - w * z) * scale.y;
  m.m11 = (1.0f - 2.0f * (x * x + z * z)) * scale.y;
  m.m21 = 2.0f * (y * z + w * x) * scale.y;
  m.m02 = 2.0f * (x * z + w * y) * scale.z;
  m.m12 = 2.0f * (y * z - w * x) * scale.z;
  m.m22 = (1.0f - 2.0f * (x * x + y * y)) * scale.z;
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Cofactors in double: a float inverse of a projection loses too much.
  const std::array<float, 16> values = elements(*this);
  std::array<double, 16> a;
  for (std::size_t i = 0; i < 16; ++i) a[i] = values[i];
  std::array<double, 16> inv;
  // Each inv entry is a signed 3x3 cofactor, already placed in transposed position, so dividing by
  // the determinant is all that remains. The signs alternate like a chessboard; a change to one
  // term breaks the result for general matrices while simple ones such as the identity may still
  // look right.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Reuses the cofactors: the first column of the matrix times the first row of inv is the
  // determinant. For a diagonal of 2, 2, 2, 1 it is 2 * 4 = 8, and the first inverse element is 4
  // / 8 = 0.5.
  const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 result;
  // The test is for exactly zero, so a nearly singular matrix still gets an inverse, with large
  // elements. Infinite or NaN determinants also return the zero matrix.
  if (det == 0.0 || !std::isfinite(det)) return result;
  for (std::size_t i = 0; i < 16; ++i) result.*kElements[i] = static_cast<float>(inv[i] / det);
  return result;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) result(column, row) = (*this)(row, column);
  return result;
}

float Matrix4x4::determinant() const {
  // Expansion along the first row by 2x2 minors of the lower two rows.
  const float s0 = m20 * m31 - m21 * m30, s1 = m20 * m32 - m22 * m30, s2 = m20 * m33 - m23 * m30;
  // With s0 to s2 these cover the column pairs 01, 02, 03, 12, 13 and 23 in that order. Each minor
  // serves two of the four cofactors below.
  const float s3 = m21 * m32 - m22 * m31, s4 = m21 * m33 - m23 * m31, s5 = m22 * m33 - m23 * m32;
  return m00 * (m11 * s5 - m12 * s4 + m13 * s3) - m01 * (m10 * s5 - m12 * s2 + m13 * s1) +
         m02 * (m10 * s4 - m11 * s2 + m13 * s0) - m03 * (m10 * s3 - m11 * s1 + m12 * s0);
}

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
  // For a bottom row of 0, 0, 0, 1 this is 1 and the division changes nothing; for a perspective()
  // matrix it is -p.z, which produces the foreshortening.
  const float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
  return Vector3{m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                 m20 * p.x + m21 * p.y + m22 * p.z + m23} /
         w;
}

Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the fourth column, so moving an object does not change its directions. Scale still
// applies, so the result may not keep the length of v.
Vector3 Matrix4x4::multiplyVector(Vector3 v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
          m20 * v.x + m21 * v.y + m22 * v.z};
}

// Maps z = -zNear to -1 and z = -zFar to 1 after the division by w. With near 1 and far 3, m22 is
// -2 and m23 is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1. The aspect and zNear -
// zFar are divisors and must not be zero.
Matrix4x4 Matrix4x4::perspective(float fovDeg, float aspect, float zNear, float zFar) {
  const float cotangent = 1.0f / std::tan(fovDeg * Mathf::deg2Rad * 0.5f);
  const float depth = zNear - zFar;
  Matrix4x4 m;
  m.m00 = cotangent / aspect;
  m.m11 = cotangent;
  m.m22 = (zFar + zNear) / depth;
  m.m23 = 2.0f * zFar * zNear / depth;
  // Puts -z into w; m33 has to stay 0 for that.
  m.m32 = -1.0f;
  return m;
}

// Scales and shifts each range onto [-1, 1], so no pair of limits may be equal. With left 0 and
// right 4, m00 is 0.5 and m03 is -1, so x = 4 lands on 1. The negative m22 makes depth grow along
// -z.
Matrix4x4 Matrix4x4::ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 m;
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  m.m33 = 1.0f;
  return m;
}

// This places an object in the world; a matrix from world space into that object's space is its
// inverse().
Matrix4x4 Matrix4x4::lookAt(Vector3 from, Vector3 to, Vector3 up) {
  return trs(from, Quaternion::lookRotation(to - from, up), Vector3::one());
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  const std::array<float, 16> x = elements(a), y = elements(b);
  std::array<float, 16> product;
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t column = 0; column < 4; ++column) {
      // Row of a times column of b: steps of 4 walk along a row of x, steps of 1 down a column of
      // y.
      product[row + column * 4] = x[row] * y[column * 4] + x[row + 4] * y[column * 4 + 1] +
                                  x[row + 8] * y[column * 4 + 2] + x[row + 12] * y[column * 4 + 3];
    }
  }
  Matrix4x4 result;
  for (std::size_t i = 0; i < 16; ++i) result.*kElements[i] = product[i];
  return result;
}

// Keeps the resulting w and does not divide by it, unlike multiplyPoint.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
          m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
          m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Float comparison rules apply: 0 equals -0, and a matrix holding a NaN is not equal even to
// itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return elements(a) == elements(b); }

}  // namespace plat
