#pragma once
// The rows of every entity that has one exact pair of component and tag sets:
// one list of handles and one column per component, row r of each column
// belonging to the entity in row r of `entities`.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ecs/component_id_manager.hpp"
#include "ecs/detail/bit_set.hpp"
#include "ecs/detail/block_array.hpp"
#include "ecs/detail/component_pool.hpp"
#include "ecs/entity.hpp"

namespace Nuvak::Ecs {

class Archetype {
 public:
  Archetype(const BitSet& componentBitSet, const BitSet& tagBitSet, PendingResets* pendingResets = nullptr);

  /// The column of a component id; none when the archetype lacks it.
  IComponentPool* GetComponentPool(int componentId) {
    for (std::size_t i = 0; i < componentIds.size(); ++i)
      if (componentIds[i] == componentId) return componentPools[i].get();
    return nullptr;
  }
  template <class T>
  ComponentPool<T>* GetComponentPool() {
    return static_cast<ComponentPool<T>*>(GetComponentPool(ComponentIdManager::GetComponentId<T>()));
  }

  /// The kinds of one-id steps between archetypes whose targets are cached.
  enum Step { AddComponentStep = 0, RemoveComponentStep = 1, AddTagStep = 2, RemoveTagStep = 3 };
  /// The cached archetype one step away (none until looked up once).
  Archetype*& Edge(Step step, int id) {
    auto& edges = edges_[step];
    if (static_cast<std::size_t>(id) >= edges.size()) edges.resize(static_cast<std::size_t>(id) + 1, nullptr);
    return edges[static_cast<std::size_t>(id)];
  }

  /// True while a walk holds the archetype: structural changes of its entities wait.
  bool IsLocked() const { return locked > 0; }

  /// "Comp(" names ") - Tag(" names ")".
  std::string ToString() const;

  const BitSet componentBitSet;
  const BitSet tagBitSet;
  /// The number of walks holding the archetype (walks may nest).
  int locked = 0;
  BlockArray<Entity> entities;
  std::vector<std::unique_ptr<IComponentPool>> componentPools;
  std::vector<int> componentIds;

 private:
  std::array<std::vector<Archetype*>, 4> edges_;
};

}  // namespace Nuvak::Ecs
