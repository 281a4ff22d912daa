#pragma once
// A 4x4 float matrix stored column by column. Field mRC is row R, column C; points
// are column vectors (M * p), so trs(t, r, s) scales, then rotates, then translates.

#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"
#include "platform/math/vector4.hpp"

namespace plat {

struct Matrix4x4 {
  float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
  float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
  float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
  float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

  /// The zero matrix.
  constexpr Matrix4x4() = default;
  /// From four columns.
  constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
      : m00(c0.x),
        m10(c0.y),
        m20(c0.z),
        m30(c0.w),
        m01(c1.x),
        m11(c1.y),
        m21(c1.z),
        m31(c1.w),
        m02(c2.x),
        m12(c2.y),
        m22(c2.z),
        m32(c2.w),
        m03(c3.x),
        m13(c3.y),
        m23(c3.z),
        m33(c3.w) {}

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() {
    return {{1.0f, 0.0f, 0.0f, 0.0f},
            {0.0f, 1.0f, 0.0f, 0.0f},
            {0.0f, 0.0f, 1.0f, 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
  }

  /// Element by row and column (0 to 3 each); other indices throw std::out_of_range.
  float operator()(int row, int column) const;
  float& operator()(int row, int column);
  /// Element by column-major index 0 to 15; other indices throw std::out_of_range.
  float operator[](int index) const;
  float& operator[](int index);

  Vector4 getColumn(int index) const;
  Vector4 getRow(int index) const;
  void setColumn(int index, Vector4 column);
  void setRow(int index, Vector4 row);

  /// Translation times rotation times scale.
  static Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);
  /// The inverse; the zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;

  /// The full projective transform of a point, divided by the resulting w.
  Vector3 multiplyPoint(Vector3 point) const;
  /// The affine transform of a point (the bottom row is ignored).
  Vector3 multiplyPoint3x4(Vector3 point) const;
  /// The linear part applied to a direction (no translation).
  Vector3 multiplyVector(Vector3 vector) const;

  /// An OpenGL-style projection for a view looking down -z; fovDeg is the vertical field of view.
  static Matrix4x4 perspective(float fovDeg, float aspect, float zNear, float zFar);
  /// An OpenGL-style orthographic projection for a view looking down -z.
  static Matrix4x4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  /// The pose of an object at from whose +z looks at to and whose +y leans towards up.
  static Matrix4x4 lookAt(Vector3 from, Vector3 to, Vector3 up);
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);
/// Exact element-wise comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace plat
