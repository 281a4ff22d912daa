#pragma once
// Pair iteration: one callback for every pair of an entity of a first filter
// and an entity of a second filter (1 to 6 component types each), with
// references to both entities' components:
//
//   Iterator::Iterate(cameras, targets, [](CameraComp& c, DestroyComp& d) { ... });
//   Iterator::Iterate(cameras, targets, [](Entity e0, CameraComp& c, Entity e1, DestroyComp& d) { ... });
//
// Visit order: the first filter's archetypes in query order, rows ascending;
// for each such row, a full sweep of the second filter's rows. An entity that
// both filters match is paired with itself. Rows and archetypes that appear
// during the walk are not visited; structural changes of the entities of both
// filters' archetypes wait until the walk ends.

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ecs/detail/archetype_lock.hpp"
#include "ecs/filter.hpp"

namespace Nuvak::Ecs {

class Iterator {
 public:
  /// Locks the archetypes of both filters' queries and raises the first filter's world lock once.
  static ArchetypeLock Lock(FilterBase& filter1, FilterBase& filter2);

  template <class... F1, class... F2, class Callback>
  static void Iterate(Filter<F1...>& filter1, Filter<F2...>& filter2, Callback&& iterator) {
    static_assert(sizeof...(F1) >= 1 && sizeof...(F2) >= 1,
                  "pair iteration needs 1 to 6 components per filter");
    ArchetypeLock lock = Lock(filter1, filter2);
    const int nArchetypes1 = lock.NumberOfArchetypes(0);
    for (int a = 0; a < nArchetypes1; ++a) {
      Archetype& archetype1 = *filter1.query->archetypes[static_cast<std::size_t>(a)];
      WalkFirst<
          F1...>(filter1.world, archetype1, lock.NumberOfEntities(0, a), [&](Entity entity0, F1&... f1) {
        const int nArchetypes2 = lock.NumberOfArchetypes(1);
        for (int a2 = 0; a2 < nArchetypes2; ++a2) {
          Archetype& archetype2 = *filter2.query->archetypes[static_cast<std::size_t>(a2)];
          WalkFirst<
              F2...>(filter2.world, archetype2, lock.NumberOfEntities(1, a2), [&](Entity entity1, F2&... f2) {
            if constexpr (std::is_invocable_v<Callback&, Entity, F1&..., Entity, F2&...>)
              iterator(entity0, f1..., entity1, f2...);
            else if constexpr (std::is_invocable_v<Callback&, F1&..., F2&...>)
              iterator(f1..., f2...);
            else
              static_assert(
                  std::is_invocable_v<Callback&, F1&..., F2&...>,
                  "Iterate: the callback takes neither (F1&.., F2&..) nor (Entity, F1&.., Entity, F2&..)");
          });
        }
      });
    }
    lock.Unlock();
  }

 private:
  template <class... Ts, class F>
  static void WalkFirst(World* world, Archetype& archetype, int count, F&& callback) {
    WalkRows<Ts...>(world, archetype, count, callback, std::index_sequence_for<Ts...>{});
  }
  template <class... Ts, class F, std::size_t... I>
  static void WalkRows(World* world, Archetype& archetype, int count, F& callback,
                       std::index_sequence<I...>) {
    static_assert(sizeof...(Ts) <= 6, "pair iteration has at most 6 components per filter");
    const auto pools = std::make_tuple(archetype.GetComponentPool<Ts>()...);
    BlockArray<EntityId>::ForEachBlock(count, [&](int k, int, int n) {
      const EntityId* entities = archetype.entities.Block(k);
      const auto rows = std::make_tuple(std::get<I>(pools)->Rows().Block(k)...);
      for (int r = 0; r < n; ++r) callback(Entity{entities[r], world}, std::get<I>(rows)[r]...);
    });
  }
};

}  // namespace Nuvak::Ecs
