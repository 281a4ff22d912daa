/*
 * Compares vectors, quaternions and colors within a tolerance and returns a gtest result that
 * prints both values and the first component that differs. The typed near overloads pass their
 * component count to one template, which does the loop and calls the matching print. sameRotation
 * builds on near by comparing rotated axes instead of components.
 */
#pragma once
// Tolerance comparisons of math values for the tests, with readable failures.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/math/math.hpp"

namespace plat::testing {

inline std::ostream& print(std::ostream& out, Vector2 v) { return out << "(" << v.x << ", " << v.y << ")"; }
inline std::ostream& print(std::ostream& out, Vector3 v) {
  return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& print(std::ostream& out, Vector4 v) {
  return out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline std::ostream& print(std::ostream& out, Quaternion q) {
  return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline std::ostream& print(std::ostream& out, Color c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// N must not exceed the number of components that T's index operator accepts, as the loop reads 0
// to N - 1.
template <typename T, int N>
::testing::AssertionResult near(T actual, T expected, float tolerance) {
  for (int i = 0; i < N; ++i) {
    // The negated <= makes NaN fail, and a tolerance of 0 asks for equal values.
    if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
      std::ostringstream text;
      print(text << "actual ", actual);
      print(text << ", expected ", expected);
      text << ", component " << i << " off by more than " << tolerance;
      return ::testing::AssertionFailure() << text.str();
    }
  }
  return ::testing::AssertionSuccess();
}

// A braced list such as {1, 2} gives the template no T to deduce. These overloads let a test write
// one as the expected value, with the first argument choosing the type.
inline ::testing::AssertionResult near(Vector2 a, Vector2 e, float tol = 1e-5f) {
  return near<Vector2, 2>(a, e, tol);
}
inline ::testing::AssertionResult near(Vector3 a, Vector3 e, float tol = 1e-5f) {
  return near<Vector3, 3>(a, e, tol);
}
inline ::testing::AssertionResult near(Vector4 a, Vector4 e, float tol = 1e-5f) {
  return near<Vector4, 4>(a, e, tol);
}
inline ::testing::AssertionResult near(Color a, Color e, float tol = 1e-5f) {
  return near<Color, 4>(a, e, tol);
}
/// Component-wise; q and -q are different here.
inline ::testing::AssertionResult near(Quaternion a, Quaternion e, float tol = 1e-5f) {
  return near<Quaternion, 4>(a, e, tol);
}

/// Same rotation (q or -q), judged by where it sends two axes.
inline ::testing::AssertionResult sameRotation(Quaternion a, Quaternion e, float tol = 1e-4f) {
  ::testing::AssertionResult forward = near(a * Vector3::forward(), e * Vector3::forward(), tol);
  if (!forward) return forward;
  // One axis is not enough: a roll about forward leaves forward in place and shows only in up.
  return near(a * Vector3::up(), e * Vector3::up(), tol);
}

}  // namespace plat::testing
