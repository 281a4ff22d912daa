#include "platform/core/random.hpp"

#include <cmath>

namespace plat {

namespace {
float signedUnit() { return base::Random::value() * 2.0f - 1.0f; }
}  // namespace

// Rejection sampling from the enclosing cube keeps the draws uniform and makes
// their count depend only on the shared state, so seeded runs repeat.
Vector3 Random::insideUnitSphere() {
  for (;;) {
    Vector3 p{signedUnit(), signedUnit(), signedUnit()};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    Vector3 p = insideUnitSphere();
    float lengthSq = p.sqrMagnitude();
    // Points near the centre have no reliable direction.
    if (lengthSq > 1e-6f) return p / std::sqrt(lengthSq);
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 p{signedUnit(), signedUnit()};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace plat
