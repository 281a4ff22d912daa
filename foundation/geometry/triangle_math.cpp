/*
 * Answers where a point lies relative to a triangle: its weights, whether it is inside, and the
 * nearest point of the triangle. The 2D tests compare the signs of three edge cross products. The
 * 3D functions express the point through the two edges leaving A and solve for their factors using
 * dot products, so a point off the plane is treated by its projection.
 */
#include "foundation/geometry/triangle_math.hpp"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.hpp"

namespace Nuvak::NuvakLib::Math::TriangleMath {
namespace {

// 2D cross product, with magnitudes below the smallest positive float counted as zero.
float Edge(plat::Vector2 from, plat::Vector2 to, plat::Vector2 point) {
  const plat::Vector2 e = to - from;
  const plat::Vector2 p = point - from;
  const float cross = e.x * p.y - e.y * p.x;
  return std::fabs(cross) < plat::Mathf::Epsilon ? 0.0f : cross;
}

}  // namespace

plat::Vector3 Barycentric(plat::Vector3 p, plat::Vector3 triangleA, plat::Vector3 triangleB,
                          plat::Vector3 triangleC) {
  const plat::Vector3 ab = triangleB - triangleA;
  const plat::Vector3 ac = triangleC - triangleA;
  const plat::Vector3 ap = p - triangleA;
  const float kbb = plat::Vector3::dot(ab, ab);
  const float kbc = plat::Vector3::dot(ab, ac);
  const float kcc = plat::Vector3::dot(ac, ac);
  const float kpb = plat::Vector3::dot(ap, ab);
  const float kpc = plat::Vector3::dot(ap, ac);
  // Cramer's rule for the two edge weights; denom is the squared length of the cross product of ab
  // and ac. For A (0,0,0), B (2,0,0), C (0,2,0) and p (0.5,1,0) it is 16, and the result is (0.25,
  // 0.5, 0.25).
  const float denom = kbb * kcc - kbc * kbc;
  const float wb = (kcc * kpb - kbc * kpc) / denom;
  const float wc = (kbb * kpc - kbc * kpb) / denom;
  return {wb, wc, 1.0f - wb - wc};
}

bool IsPointInsideTriangle1(plat::Vector2 triangleA, plat::Vector2 triangleB, plat::Vector2 triangleC,
                            plat::Vector2 point) {
  const float e1 = Edge(triangleA, triangleB, point);
  const float e2 = Edge(triangleB, triangleC, point);
  const float e3 = Edge(triangleC, triangleA, point);
  // Equal signs mean the point is on the same side of all three edges; zero fits either sign,
  // which includes the border.
  return (e1 <= 0.0f && e2 <= 0.0f && e3 <= 0.0f) || (e1 >= 0.0f && e2 >= 0.0f && e3 >= 0.0f);
}

bool IsPointInsideTriangle2(plat::Vector2 triangleA, plat::Vector2 triangleB, plat::Vector2 triangleC,
                            plat::Vector2 point) {
  return Edge(triangleA, triangleB, point) >= 0.0f && Edge(triangleB, triangleC, point) >= 0.0f &&
         Edge(triangleC, triangleA, point) >= 0.0f;
}

// The region method: the unconstrained minimiser (s, t) of |A + s E0 + t E1 - P|
// falls into one of seven regions around the triangle, each with its own clamp.
plat::Vector3 GetClosestPointOnTriangle(plat::Vector3 triangleA, plat::Vector3 triangleB,
                                        plat::Vector3 triangleC, plat::Vector3 point) {
  const plat::Vector3 diff = triangleA - point;
  const plat::Vector3 e0 = triangleB - triangleA;
  const plat::Vector3 e1 = triangleC - triangleA;
  const float a00 = plat::Vector3::dot(e0, e0);
  const float a01 = plat::Vector3::dot(e0, e1);
  const float a11 = plat::Vector3::dot(e1, e1);
  const float b0 = plat::Vector3::dot(diff, e0);
  const float b1 = plat::Vector3::dot(diff, e1);
  // Rounding could make this slightly negative for a nearly flat triangle. Up to the final
  // division s and t are scaled by det, so the region tests need no division.
  const float det = std::max(a00 * a11 - a01 * a01, 0.0f);
  float s = a01 * b1 - a11 * b0;
  float t = a01 * b0 - a00 * b1;

  // Nearest position along AB as a factor from 0 to 1. The tests come first, so a zero-length edge
  // never reaches the division.
  const auto clampOnE0 = [&] { return b0 >= 0.0f ? 0.0f : (-b0 >= a00 ? 1.0f : -b0 / a00); };
  const auto clampOnE1 = [&] { return b1 >= 0.0f ? 0.0f : (-b1 >= a11 ? 1.0f : -b1 / a11); };
  // The squared length of BC.
  const float edgeDenom = a00 - 2.0f * a01 + a11;

  if (s + t <= det) {
    if (s < 0.0f) {
      if (t < 0.0f) {
        // Beyond corner A. A negative b0 means the distance falls when moving from A towards B, so
        // the nearest point is on AB; otherwise it is on AC.
        if (b0 < 0.0f) {
          t = 0.0f;
          s = -b0 >= a00 ? 1.0f : -b0 / a00;
        } else {
          s = 0.0f;
          t = clampOnE1();
        }
      } else {
        s = 0.0f;
        t = clampOnE1();
      }
    } else if (t < 0.0f) {
      t = 0.0f;
      s = clampOnE0();
    } else {
      s /= det;
      t /= det;
    }
  } else if (s < 0.0f) {
    const float tmp0 = a01 + b0;
    const float tmp1 = a11 + b1;
    // Beyond corner C. The difference tells whether moving from C towards B gets closer; if not,
    // the nearest point is on AC. The next branch mirrors this for corner B.
    if (tmp1 > tmp0) {
      const float numer = tmp1 - tmp0;
      s = numer >= edgeDenom ? 1.0f : numer / edgeDenom;
      t = 1.0f - s;
    } else {
      s = 0.0f;
      t = tmp1 <= 0.0f ? 1.0f : (b1 >= 0.0f ? 0.0f : -b1 / a11);
    }
  } else if (t < 0.0f) {
    const float tmp0 = a01 + b1;
    const float tmp1 = a00 + b0;
    if (tmp1 > tmp0) {
      const float numer = tmp1 - tmp0;
      t = numer >= edgeDenom ? 1.0f : numer / edgeDenom;
      s = 1.0f - t;
    } else {
      t = 0.0f;
      s = tmp1 <= 0.0f ? 1.0f : (b0 >= 0.0f ? 0.0f : -b0 / a00);
    }
  } else {
    // Beyond BC, with s measured from C towards B. For A (0,0), B (2,0), C (0,2) and point (2,2),
    // numer is 4 and edgeDenom 8, so the result is the midpoint (1,1).
    const float numer = a11 + b1 - a01 - b0;
    if (numer <= 0.0f) {
      s = 0.0f;
      t = 1.0f;
    } else {
      s = numer >= edgeDenom ? 1.0f : numer / edgeDenom;
      t = 1.0f - s;
    }
  }
  return triangleA + e0 * s + e1 * t;
}

}  // namespace Nuvak::NuvakLib::Math::TriangleMath
