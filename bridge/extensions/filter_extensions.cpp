/*
 * Finds the entity nearest to a point and lists a filter's entities. Both GetClosest overloads
 * share one linear scan and differ only in the distance function they hand it. Entities is Match
 * with a condition that holds for everything, so it overwrites the shared scratch list too.
 */
#include "bridge/extensions/filter_extensions.hpp"

#include <limits>

#include "bridge/components/transform_comp.hpp"
#include "ecs/world.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::FilterExtensions {

using Nuvak::Ecs::Entity;

namespace {

template <class Distance>
Entity closest(Nuvak::Ecs::FilterBase& filter, Distance&& squaredDistance) {
  Entity best = Entity::Null;
  float bestDistance = std::numeric_limits<float>::max();
  filter.ForEachWithoutLock([&](Entity e) {
    const float d = squaredDistance(e.GetComponent<TransformComp>().transform->position());
    // The strict comparison keeps the earlier of equals: distances 9, 4, 4 pick the second entity.
    // A NaN distance compares false and is never picked.
    if (d < bestDistance) {
      bestDistance = d;
      best = e;
    }
  });
  return best;
}

}  // namespace

Entity GetClosest(Nuvak::Ecs::FilterBase& filter, plat::Vector3 pos) {
  return closest(filter, [pos](plat::Vector3 p) { return (p - pos).sqrMagnitude(); });
}

Entity GetClosest(Nuvak::Ecs::FilterBase& filter, plat::Vector2 pos) {
  return closest(filter, [pos](plat::Vector3 p) { return (plat::Vector2{p.x, p.y} - pos).sqrMagnitude(); });
}

std::vector<Entity> Entities(Nuvak::Ecs::FilterBase& filter) {
  return Match(filter, [](Entity) { return true; });
}

// Swapping with a temporary frees the capacity, which clear() would keep.
void ResetForTests() { std::vector<Entity>().swap(buffer); }

}  // namespace Nuvak::NuvakEcsYondraIntegration::FilterExtensions
