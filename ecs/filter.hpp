#pragma once
// Filters: a system's declared view of the entities it works on.
//
// `Filter<T1..Tn>` (n = 0 to 6) walks every entity of every archetype that has
// T1..Tn and passes the callback references to them, in order; `Filter<>` is
// the untyped filter that selects by tags and exclusions only. Narrow a filter
// before its system manager binds it:
//
//   Filter<PauseButtonComp> filter = Filter<PauseButtonComp>().Tag<ButtonClickedTag>().Exclude<TweenComp>();
//
// ForEach accepts any of these callbacks (tried in this order):
//   (Entity, T1&, .., Tn&)   (T1&, .., Tn&)   (Entity)   ()
// While it walks, the filter's archetypes are locked: structural changes of
// their entities wait until the outermost walk ends (see World). Entities that
// join a matching archetype during the walk are visited by the next walk.
// Component references stay valid for the whole callback, also while it
// creates entities or moves other entities.

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ecs/detail/archetype_lock.hpp"
#include "ecs/detail/query.hpp"
#include "ecs/world.hpp"

namespace Nuvak::Ecs {

class FilterBase {
 public:
  FilterBase() : query(std::make_shared<Query>()) {}
  /// A copy of an unbound filter gets its own mask; a copy of a bound one shares the query.
  FilterBase(const FilterBase& other);
  FilterBase& operator=(const FilterBase& other);
  FilterBase(FilterBase&&) noexcept = default;
  FilterBase& operator=(FilterBase&&) noexcept = default;

  int NumberOfEntities() const { return query->NumberOfEntities(); }
  bool IsEmpty() const { return NumberOfEntities() == 0; }

  /// Locks the query's archetypes for a walk; the lock releases them.
  ArchetypeLock Lock();

  /// Calls back with each entity, without locking; changes made by the callback act at once.
  template <class F>
  void ForEachWithoutLock(F&& callback);

  void DestroyAll();
  template <ComponentType T>
  void RemoveComponentAll();
  template <TagType T>
  void RemoveTagAll();
  template <TagType T>
  void AddTagAll();
  template <ComponentType T>
  void AddComponentAll(T value);

  /// "Filter<..>.Exclude<..>.Tag<..>.Exclude<..>", names in id order, each followed by ",".
  std::string ToString() const;

  World* world = nullptr;
  std::shared_ptr<Query> query;

 protected:
  World& BoundWorld(const char* operation) const;
  void CheckUnbound(const char* operation) const;

  /// Walks the snapshot of every archetype, calling back per row as ForEach describes.
  template <class... Ts, class F>
  void Walk(F&& callback);

 private:
  template <class... Ts, class F, std::size_t... I>
  static void WalkRows(World* world, Archetype& archetype, int count, F& callback, std::index_sequence<I...>);
};

template <ComponentType... Ts>
class Filter : public FilterBase {
  static_assert(sizeof...(Ts) <= 6, "a filter has at most 6 component types");

 public:
  Filter() { (query->IncludeComp<Ts>(), ...); }

  template <TagType T>
  Filter& Tag() {
    CheckUnbound("Tag");
    query->IncludeTag<T>();
    return *this;
  }
  template <ComponentType T>
  Filter& Exclude() {
    CheckUnbound("Exclude");
    query->ExcludeComp<T>();
    return *this;
  }
  template <TagType T>
  Filter& ExcludeTag() {
    CheckUnbound("ExcludeTag");
    query->ExcludeTag<T>();
    return *this;
  }

  template <class F>
  void ForEach(F&& callback) {
    BoundWorld("ForEach");
    Walk<Ts...>(callback);
  }
};

// ---- templates

template <class... Ts, class F, std::size_t... I>
void FilterBase::WalkRows(World* world, Archetype& archetype, int count, F& callback,
                          std::index_sequence<I...>) {
  const auto pools = std::make_tuple(archetype.GetComponentPool<Ts>()...);
  BlockArray<EntityId>::ForEachBlock(count, [&](int k, int, int n) {
    const EntityId* entities = archetype.entities.Block(k);
    const auto rows = std::make_tuple(std::get<I>(pools)->Rows().Block(k)...);
    for (int r = 0; r < n; ++r) {
      if constexpr (std::is_invocable_v<F&, Entity, Ts&...>)
        callback(Entity{entities[r], world}, std::get<I>(rows)[r]...);
      else if constexpr (std::is_invocable_v<F&, Ts&...>)
        callback(std::get<I>(rows)[r]...);
      else if constexpr (std::is_invocable_v<F&, Entity>)
        callback(Entity{entities[r], world});
      else if constexpr (std::is_invocable_v<F&>)
        callback();
      else
        static_assert(std::is_invocable_v<F&>,
                      "ForEach: the callback takes none of the accepted parameter lists");
    }
  });
}

template <class... Ts, class F>
void FilterBase::Walk(F&& callback) {
  ArchetypeLock lock(*world, *query, nullptr);
  const int nArchetypes = lock.NumberOfArchetypes(0);
  for (int a = 0; a < nArchetypes; ++a)
    WalkRows<Ts...>(world, *query->archetypes[static_cast<std::size_t>(a)], lock.NumberOfEntities(0, a),
                    callback, std::index_sequence_for<Ts...>{});
  lock.Unlock();
}

template <class F>
void FilterBase::ForEachWithoutLock(F&& callback) {
  BoundWorld("ForEachWithoutLock");
  const std::size_t nArchetypes = query->archetypes.size();
  for (std::size_t a = 0; a < nArchetypes; ++a) {
    Archetype& archetype = *query->archetypes[a];
    const int count = archetype.entities.Count();
    // The callback may remove rows: never read past the current count.
    for (int i = 0; i < count && i < archetype.entities.Count(); ++i)
      callback(Entity{archetype.entities[i], world});
  }
}

template <ComponentType T>
void FilterBase::RemoveComponentAll() {
  World& w = BoundWorld("RemoveComponentAll");
  Walk([&w](Entity e) { w.RemoveComponent<T>(e.id); });
}

template <TagType T>
void FilterBase::RemoveTagAll() {
  World& w = BoundWorld("RemoveTagAll");
  Walk([&w](Entity e) { w.RemoveTag<T>(e.id); });
}

template <TagType T>
void FilterBase::AddTagAll() {
  World& w = BoundWorld("AddTagAll");
  Walk([&w](Entity e) { w.AddTag<T>(e.id); });
}

template <ComponentType T>
void FilterBase::AddComponentAll(T value) {
  World& w = BoundWorld("AddComponentAll");
  Walk([&w, &value](Entity e) { w.AddComponent<T>(e.id, value); });
}

}  // namespace Nuvak::Ecs
