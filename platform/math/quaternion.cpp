/*
 * Converts between quaternions, Euler angles, axes and directions, and interpolates rotations.
 * Because q and -q are the same rotation, the angle and interpolation functions look at the sign
 * of the dot product to take the shorter way. The clamped interpolations only limit t and hand
 * over to the unclamped ones, and rotateTowards is built on angle and slerpUnclamped. Degenerate
 * input such as a zero direction mostly falls back to the identity.
 */
#include "platform/math/quaternion.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/math/mathf.hpp"

namespace plat {

namespace {

constexpr Quaternion scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
constexpr Quaternion sum(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// The quaternion of an orthonormal basis given as the columns of a rotation matrix.
Quaternion fromBasis(Vector3 c0, Vector3 c1, Vector3 c2) {
  const float m00 = c0.x, m10 = c0.y, m20 = c0.z;
  const float m01 = c1.x, m11 = c1.y, m21 = c1.z;
  const float m02 = c2.x, m12 = c2.y, m22 = c2.z;
  const float trace = m00 + m11 + m22;
  // For a rotation matrix the trace is 4 * w * w - 1, so this branch means w is above one half in
  // size and dividing by s = 4 * w is accurate. Otherwise the largest diagonal element picks the
  // component to divide by. A half turn about x has the diagonal 1, -1, -1: s is 4 and x is 1.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    return {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4.0f};
  }
  if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    return {s / 4.0f, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  }
  if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    return {(m01 + m10) / s, s / 4.0f, (m12 + m21) / s, (m02 - m20) / s};
  }
  const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
  return {(m02 + m20) / s, (m12 + m21) / s, s / 4.0f, (m10 - m01) / s};
}

// Unit length by plain division (zero stays zero): only the direction of an up
// vector counts, however short it is.
Vector3 unit(Vector3 v) {
  const float length = v.magnitude();
  return length > 0.0f && std::isfinite(length) ? v / length : Vector3::zero();
}

// Degrees in [0, 360).
float wrapDegrees(double radians) {
  double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
  if (degrees < 0.0) degrees += 360.0;
  const float result = static_cast<float>(degrees);
  // A tiny negative angle plus 360 can round up to 360 as a float, which must wrap to 0. Adding
  // 0.0f turns -0 into 0.
  return result >= 360.0f ? 0.0f : result + 0.0f;
}

}  // namespace

float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

float& Quaternion::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    case 3:
      return w;
    default:
      throw std::out_of_range("Quaternion::operator[]: index " + std::to_string(index) + " is not 0 to 3");
  }
}

// Half angles go in because a quaternion holds the sine and cosine of half its turn. Applied to a
// vector, the z turn acts first, then x, then y.
Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
  const float hx = xDeg * Mathf::deg2Rad * 0.5f;
  const float hy = yDeg * Mathf::deg2Rad * 0.5f;
  const float hz = zDeg * Mathf::deg2Rad * 0.5f;
  const float sx = std::sin(hx), cx = std::cos(hx);
  const float sy = std::sin(hy), cy = std::cos(hy);
  const float sz = std::sin(hz), cz = std::cos(hz);
  // qy * qx * qz written out.
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
  // Elements of the rotation matrix Ry * Rx * Rz, in double so that angles near the
  // poles keep their precision.
  const double qx = x, qy = y, qz = z, qw = w;
  const double norm = qx * qx + qy * qy + qz * qz + qw * qw;
  if (norm == 0.0) return Vector3::zero();
  // Dividing by the squared length lets quaternions that are not of unit length give correct
  // angles.
  const double s = 2.0 / norm;
  const double m12 = s * (qy * qz - qw * qx);
  const double m02 = s * (qx * qz + qw * qy);
  const double m22 = 1.0 - s * (qx * qx + qy * qy);
  const double m10 = s * (qx * qy + qw * qz);
  const double m11 = 1.0 - s * (qx * qx + qz * qz);
  const double m20 = s * (qx * qz - qw * qy);
  const double m00 = 1.0 - s * (qy * qy + qz * qz);
  // m12 is minus the sine of the x angle; the clamp keeps rounding from pushing it out of the
  // domain of asin. An x of -30 degrees comes out as 330.
  const double ex = std::asin(std::clamp(-m12, -1.0, 1.0));
  // Beyond this limit, within about 0.08 degrees of a pole, both arguments of each atan2 here
  // approach zero and the angles would be noise.
  if (std::fabs(m12) < 0.999999) {
    return {wrapDegrees(ex), wrapDegrees(std::atan2(m02, m22)), wrapDegrees(std::atan2(m10, m11))};
  }
  // Looking straight up or down: y and z turn about the same axis; put it all in y.
  return {wrapDegrees(ex), wrapDegrees(std::atan2(-m20, m00)), 0.0f};
}

Quaternion Quaternion::angleAxis(float angleDeg, Vector3 axis) {
  const Vector3 unit = axis.normalized();
  if (unit == Vector3::zero()) return identity();
  const float half = angleDeg * Mathf::deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  // The side axis is perpendicular to both inputs. The third axis is then recomputed from f and r,
  // so up need not be at right angles to forward.
  const Vector3 r = Vector3::cross(unit(up), f).normalized();
  // Up is parallel to forward and fixes no roll, so the direct turn from the forward axis is used.
  if (r.sqrMagnitude() == 0.0f) return fromToRotation(Vector3::forward(), f);
  return fromBasis(r, Vector3::cross(f, r), f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
  const float d = Vector3::dot(a, b);
  // For opposite vectors both the cross product and 1 + d vanish, leaving no axis to normalize
  // further down.
  if (d < -0.999999f) {
    // Opposite: half a turn about an axis perpendicular to a, preferring world up.
    Vector3 axis = Vector3::up() - a * Vector3::dot(a, Vector3::up());
    // a lies along world up, so almost nothing is left of the first choice.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::right() - a * Vector3::dot(a, Vector3::right());
    axis.normalize();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  const Vector3 c = Vector3::cross(a, b);
  // The cross product and 1 + d are the half-angle sine and cosine, both scaled by twice that
  // cosine, so normalizing replaces any trigonometry. From +x to +y this is (0, 0, 1, 1) before
  // scaling, a quarter turn about z.
  return normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::inverse(Quaternion q) {
  const float norm = dot(q, q);
  if (norm == 0.0f) return q;
  // Dividing the conjugate by the squared length gives a true inverse for other lengths too.
  return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

float Quaternion::angle(Quaternion a, Quaternion b) {
  // The absolute value treats q and -q as equal, so the angle stays within 180 degrees; the cap
  // keeps acos in its domain.
  const float d = std::min(std::fabs(dot(a, b)), 1.0f);
  // Differences under about 0.16 degrees count as 0.
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::rad2Deg;
}

Quaternion Quaternion::normalize(Quaternion q) {
  const float length = std::sqrt(dot(q, q));
  // Epsilon is the smallest positive float, so only a length of zero gets here.
  if (length < Mathf::Epsilon) return identity();
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
  return slerpUnclamped(a, b, Mathf::clamp01(t));
}

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = dot(a, b);
  if (d < 0.0f) {
    // Negating b keeps its rotation but makes the path the shorter of the two.
    b = scaled(b, -1.0f);
    d = -d;
  }
  // Nearly the same rotation: sin(theta) vanishes, interpolate linearly instead.
  if (d > 0.9995f) return lerpUnclamped(a, b, t);
  const float theta = std::acos(d);
  const float s = std::sin(theta);
  // The weights hold the angular speed constant for unit inputs. At t = 0.5 and theta = 60 degrees
  // both are 0.5 / 0.866, about 0.577.
  return sum(scaled(a, std::sin((1.0f - t) * theta) / s), scaled(b, std::sin(t * theta) / s));
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
  return lerpUnclamped(a, b, Mathf::clamp01(t));
}

Quaternion Quaternion::lerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (dot(a, b) < 0.0f) b = scaled(b, -1.0f);
  return normalize(
      {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float total = angle(from, to);
  // Snaps to the target and avoids dividing by zero below.
  if (total == 0.0f) return to;
  // With 90 degrees to go and a step of 30, t is 1/3. Only the upper end is capped, so a negative
  // step turns away from the target.
  return slerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / total));
}

}  // namespace plat
