#pragma once
// The rows of every entity that has one exact pair of component and tag sets:
// one list of handles and one column per component, row r of each column
// belonging to the entity in row r of `entities`.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ecs/component_id_manager.hpp"
#include "ecs/detail/bit_set.hpp"
#include "ecs/detail/block_array.hpp"
#include "ecs/detail/component_pool.hpp"
#include "ecs/entity_id.hpp"

namespace Nuvak::Ecs {

class Archetype {
 public:
  Archetype(const BitSet& componentBitSet, const BitSet& tagBitSet, PendingResets* pendingResets = nullptr);

  /// The column of a component id; none when the archetype lacks it.
  IComponentPool* GetComponentPool(int componentId) const {
    return static_cast<std::size_t>(componentId) < poolById_.size()
               ? poolById_[static_cast<std::size_t>(componentId)]
               : nullptr;
  }
  template <class T>
  ComponentPool<T>* GetComponentPool() const {
    return static_cast<ComponentPool<T>*>(ColumnOf(ComponentIdManager::GetComponentId<T>()));
  }
  /// GetComponentPool for an id that came from the registry (so within its range), without the range test.
  IComponentPool* ColumnOf(int componentId) const { return poolById_[static_cast<std::size_t>(componentId)]; }

  /// The kinds of one-id steps between archetypes whose targets are cached.
  enum Step { AddComponentStep = 0, RemoveComponentStep = 1, AddTagStep = 2, RemoveTagStep = 3 };
  /// The cached archetype one step away (none until looked up once); id is a registered id of the step's
  /// kind.
  Archetype*& Edge(Step step, int id) { return edges_[static_cast<std::size_t>(edgeStart_[step] + id)]; }

  /// True while a walk holds the archetype: structural changes of its entities wait.
  bool IsLocked() const { return locked > 0; }

  /// "Comp(" names ") - Tag(" names ")".
  std::string ToString() const;

  const BitSet componentBitSet;
  const BitSet tagBitSet;
  /// The number of walks holding the archetype (walks may nest).
  int locked = 0;
  /// The handle of the entity in each row (its world is the archetype's).
  BlockArray<EntityId> entities;
  std::vector<std::unique_ptr<IComponentPool>> componentPools;
  std::vector<int> componentIds;

 private:
  /// Column by component id (none where the archetype lacks the component).
  std::vector<IComponentPool*> poolById_;
  /// One slot per step and id: component adds, component removals, tag adds, tag removals.
  std::vector<Archetype*> edges_;
  std::array<int, 4> edgeStart_{};
};

}  // namespace Nuvak::Ecs
