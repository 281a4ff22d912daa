/*
 * Implements the vector's arithmetic, hash, text and blending. Integer results are formed in
 * unsigned values and converted back, while float results pass through TruncateToInt.
 */
#include "foundation/values/vector2i.hpp"

#include <cmath>
#include <limits>

namespace NuvakLib::DataStructures {

namespace {

// Signed overflow is undefined, unsigned overflow wraps, so operands go through U and results
// through Wrap: 2147483647 + 1 becomes -2147483648.
std::int32_t Wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }
std::uint32_t U(std::int32_t v) { return static_cast<std::uint32_t>(v); }

std::int32_t TruncateToInt(float f) {
  if (std::isnan(f)) return 0;
  // Casting a float beyond the int32 range is undefined, so the limits are checked first. The
  // bound is 2147483648 because a float cannot hold 2147483647 exactly.
  if (f >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (f <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(f);
}

}  // namespace

float Vector2i::Magnitude() const {
  const std::int32_t sum = Wrap(U(x) * U(x) + U(y) * U(y));
  return std::sqrt(static_cast<float>(sum));
}

bool Vector2i::Equals(const std::any& obj) const {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing.
  const auto* other = std::any_cast<Vector2i>(&obj);
  return other != nullptr && Equals(*other);
}

// (1,2) gives 397 ^ 2 = 399 and (2,1) gives 794 ^ 1 = 795.
std::int32_t Vector2i::GetHashCode() const { return Wrap((U(x) * 397u) ^ U(y)); }

std::string Vector2i::ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

Vector2i Vector2i::Lerp(Vector2i v1, Vector2i v2, float t) {
  // Written as a negation so that NaN also becomes 0.
  if (!(t > 0.0f)) t = 0.0f;
  if (t > 1.0f) t = 1.0f;
  // Halfway values move toward zero: at t = 0.25, 10 to 20 gives 12 and -10 to -20 gives -12.
  const auto blend = [t](std::int32_t a, std::int32_t b) {
    const float fa = static_cast<float>(a);
    return TruncateToInt(fa + (static_cast<float>(b) - fa) * t);
  };
  return {blend(v1.x, v2.x), blend(v1.y, v2.y)};
}

Vector2i operator+(Vector2i a, Vector2i b) { return {Wrap(U(a.x) + U(b.x)), Wrap(U(a.y) + U(b.y))}; }
Vector2i operator-(Vector2i a, Vector2i b) { return {Wrap(U(a.x) - U(b.x)), Wrap(U(a.y) - U(b.y))}; }
Vector2i operator*(Vector2i v, std::int32_t scale) {
  return {Wrap(U(v.x) * U(scale)), Wrap(U(v.y) * U(scale))};
}
Vector2i operator*(std::int32_t scale, Vector2i v) { return v * scale; }
Vector2i operator*(Vector2i v, float scale) {
  return {TruncateToInt(static_cast<float>(v.x) * scale), TruncateToInt(static_cast<float>(v.y) * scale)};
}
Vector2i operator*(float scale, Vector2i v) { return v * scale; }
// Division is done in float, so a zero scale does not trap: (5,0) / 0 gives (2147483647,0).
Vector2i operator/(Vector2i v, float scale) {
  return {TruncateToInt(static_cast<float>(v.x) / scale), TruncateToInt(static_cast<float>(v.y) / scale)};
}

}  // namespace NuvakLib::DataStructures
