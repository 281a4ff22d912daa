/*
 * Integer vector operations that need the maths library or can throw. Lengths go through double
 * and come back as float, and conversions from Vector2 work per component through Mathf.
 */
#include "platform/math/vector2_int.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/math/mathf.hpp"

namespace plat {

int Vector2Int::operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

int& Vector2Int::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    default:
      throw std::out_of_range("Vector2Int::operator[]: index " + std::to_string(index) + " is not 0 or 1");
  }
}

float Vector2Int::magnitude() const {
  // Widening comes before multiplying: 46341 * 46341 already exceeds the int range.
  return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

float Vector2Int::distance(Vector2Int a, Vector2Int b) {
  // Each difference is also taken in double, so coordinates at opposite ends of the int range do
  // not overflow.
  const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

Vector2Int Vector2Int::roundToInt(Vector2 v) { return {Mathf::roundToInt(v.x), Mathf::roundToInt(v.y)}; }

Vector2Int Vector2Int::floorToInt(Vector2 v) { return {Mathf::floorToInt(v.x), Mathf::floorToInt(v.y)}; }

Vector2Int Vector2Int::ceilToInt(Vector2 v) { return {Mathf::ceilToInt(v.x), Mathf::ceilToInt(v.y)}; }

}  // namespace plat
