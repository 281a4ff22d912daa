#pragma once
// Queries over a filter whose entities all carry TransformComp. Each walks the
// filter's archetypes in query order and, inside each, row by row, without
// locking it: a condition must not change the world's structure.
//
// Match and Entities share one scratch list (`buffer`), which lives for the run
// and only grows; the returned arrays are copies of it.

#include <concepts>
#include <functional>
#include <span>
#include <vector>

#include "ecs/entity.hpp"
#include "ecs/filter.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::FilterExtensions {

using Condition = std::function<bool(Nuvak::Ecs::Entity)>;

inline std::vector<Nuvak::Ecs::Entity> buffer;

/// The entity whose object's world position is nearest to pos (squared distance;
/// the first of equals wins); Entity::Null when the filter matches nothing.
Nuvak::Ecs::Entity GetClosest(Nuvak::Ecs::FilterBase& filter, plat::Vector3 pos);
/// The same on the x and y coordinates only.
Nuvak::Ecs::Entity GetClosest(Nuvak::Ecs::FilterBase& filter, plat::Vector2 pos);

/// Every entity of the filter for which the condition holds, as a new array.
template <std::predicate<Nuvak::Ecs::Entity> C>
std::vector<Nuvak::Ecs::Entity> Match(Nuvak::Ecs::FilterBase& filter, C&& condition) {
  buffer.clear();
  filter.ForEachWithoutLock([&](Nuvak::Ecs::Entity e) {
    if (condition(e)) buffer.push_back(e);
  });
  return buffer;
}

/// Every entity of the filter, as a new array.
std::vector<Nuvak::Ecs::Entity> Entities(Nuvak::Ecs::FilterBase& filter);

/// Writes each entity for which the condition holds into results from index 0,
/// stopping (no more conditions are asked) once results is full; returns the
/// number written. Allocates nothing.
template <std::predicate<Nuvak::Ecs::Entity> C>
int MatchNonAlloc(Nuvak::Ecs::FilterBase& filter, C&& condition, std::span<Nuvak::Ecs::Entity> results) {
  std::size_t written = 0;
  filter.ForEachWithoutLock([&](Nuvak::Ecs::Entity e) {
    if (written < results.size() && condition(e)) results[written++] = e;
  });
  return static_cast<int>(written);
}

/// Empties the scratch list and gives its storage back (tests only).
void ResetForTests();

}  // namespace Nuvak::NuvakEcsYondraIntegration::FilterExtensions
