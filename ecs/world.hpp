#pragma once
// The entity store of one level: entity records, archetypes with one column
// per component, the registered queries and filters, and the queues of
// structural changes deferred while a walk holds an archetype.
//
// Every operation on an entity checks its handle: an id outside the table or
// a generation that no longer matches the slot (a stale handle) raises
// EcsException, except DestroyEntity (no effect) and IsEntityAlive (false).

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ecs/component_id_manager.hpp"
#include "ecs/detail/archetype_map.hpp"
#include "ecs/detail/component_operation.hpp"
#include "ecs/detail/destroy_operation.hpp"
#include "ecs/detail/disabled_component.hpp"
#include "ecs/detail/entity_data_list.hpp"
#include "ecs/detail/query.hpp"
#include "ecs/detail/tag_operation.hpp"
#include "ecs/dynamic_array.hpp"
#include "ecs/ecs_exception.hpp"
#include "ecs/entity.hpp"
#include "ecs/tag_id_manager.hpp"

namespace Nuvak::Ecs {

class FilterBase;

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Entity NewEntity();

  /// Adds T with the value, or overwrites a present T in place (no assign hook).
  template <ComponentType T>
  void AddComponent(EntityId id, T value);
  template <ComponentType T>
  void RemoveComponent(EntityId id);
  /// The entity's T, read and written in place; it stays at this address until the row is removed.
  template <ComponentType T>
  T& GetComponent(EntityId id);
  template <ComponentType T>
  bool HasComponent(EntityId id);
  template <TagType T>
  void AddTag(EntityId id);
  template <TagType T>
  void RemoveTag(EntityId id);
  template <TagType T>
  bool HasTag(EntityId id);
  /// Parks a copy of T, then removes T.
  template <ComponentType T>
  void DisableComponent(EntityId id);
  /// Takes the parked T back and adds it.
  template <ComponentType T>
  void EnableComponent(EntityId id);
  template <ComponentType T>
  bool HasDisabledComponent(EntityId id);

  /// Adds or overwrites every value (each a registered component type), in one move.
  void AddComponents(EntityId id, const std::vector<std::any>& values);
  void RemoveComponents(EntityId id, const std::vector<std::type_index>& types);
  void AddTags(EntityId id, const std::vector<std::type_index>& types);
  void RemoveTags(EntityId id, const std::vector<std::type_index>& types);
  /// values and componentIds are parallel.
  void AddComponentsAndTags(EntityId id, const std::vector<std::any>& values,
                            const std::vector<int>& componentIds, const std::vector<int>& tagIds);
  void AddComponentsAndTags(EntityId id, const std::vector<std::any>& values,
                            const std::vector<std::type_index>& tagTypes);

  void DestroyEntity(EntityId id);
  bool IsEntityAlive(EntityId id) const;

  void ChangeArchetype(EntityId id, Archetype* newArchetype);
  void UpdateQueries(Archetype* archetype);

  /// Hooks reach only archetypes created after the call.
  template <ComponentType T>
  void SetCustomReset(typename ComponentPool<T>::CustomReset hook) {
    archetypeMap.customResetMap.Set(ComponentIdManager::GetComponentId<T>()) = std::any(std::move(hook));
  }
  template <ComponentType T>
  void SetCustomAssign(typename ComponentPool<T>::CustomAssign hook) {
    archetypeMap.customAssignMap.Set(ComponentIdManager::GetComponentId<T>()) = std::any(std::move(hook));
  }

  void LockComponentOperation() { ++componentOperationLockCounter; }
  /// Releases one lock; the last one applies the queued changes.
  void UnlockComponentOperation();

  /// Logs "Leaked Entity" once per live entity without an archetype, or without components and tags.
  void CheckLeakedEntities() const;
  int GetNumberOfEntities() const;

  EntityDataList entityDataList{32};
  ArchetypeMap archetypeMap;
  std::vector<std::shared_ptr<Query>> queries;
  /// Every filter bound to this world, in binding order; they live in their systems.
  std::vector<FilterBase*> filters;
  DynamicArray<ComponentOperation> delayedComponentOperations{32};
  DynamicArray<TagOperation> delayedTagOperations{32};
  DynamicArray<DestroyOperation> destroyedEntities{32};
  DynamicArray<EntityId> changedEntities{32};
  int componentOperationLockCounter = 0;

 private:
  /// The record of a live handle; raises EcsException naming the operation and type otherwise.
  EntityData& Live(EntityId id, const char* operation, const std::string& (*typeName)());
  [[noreturn, gnu::cold, gnu::noinline]] void ThrowBadHandle(EntityId id, const char* operation,
                                                             const std::string& typeName) const;
  [[noreturn, gnu::cold, gnu::noinline]] static void ThrowMissing(EntityId id, const char* operation,
                                                                  const char* what,
                                                                  const std::string& typeName);
  template <class T>
  static const std::string& NameOf() {
    static const std::string name = base::shortTypeName<T>();
    return name;
  }
  static const std::string& NoName() {
    static const std::string name;
    return name;
  }
  static bool IsLocked(const EntityData& data) {
    return data.archetype != nullptr && data.archetype->IsLocked();
  }
  /// The entity's sets: its archetype's, or empty sets without one.
  const BitSet& ComponentSet(const EntityData& data) const {
    return data.archetype != nullptr ? data.archetype->componentBitSet : emptyComponentSet_;
  }
  const BitSet& TagSet(const EntityData& data) const {
    return data.archetype != nullptr ? data.archetype->tagBitSet : emptyTagSet_;
  }
  /// The archetype one step from `from` (none: the entity has no archetype), through the step cache.
  Archetype* StepFrom(Archetype* from, Archetype::Step step, int id, bool& created) {
    created = false;
    Archetype*& edge = (from != nullptr ? *from : rootEdges_).Edge(step, id);
    return edge != nullptr ? edge : FindStep(edge, from, step, id, created);
  }
  /// Looks up (or creates) the archetype of a step not cached yet and caches it in edge.
  [[gnu::noinline]] Archetype* FindStep(Archetype*& edge, const Archetype* from, Archetype::Step step, int id,
                                        bool& created);
  /// ChangeArchetype for a record already looked up.
  void MoveEntity(EntityData& data, EntityId id, Archetype* newArchetype);
  /// Moves the entities of batch_, in order, from one archetype to another.
  void MoveEntities(Archetype* oldArchetype, Archetype* newArchetype);
  /// The rows one move touches: the entity's old row, the old archetype's last row, the new row.
  struct RowMove {
    RowBlocks::Place from;
    RowBlocks::Place last;
    RowBlocks::Place end;
  };
  /// The handle-list part of a move between two archetypes (the record points at the new row).
  [[gnu::always_inline]] RowMove MoveRowInLists(EntityData& data, EntityId id, Archetype& oldArchetype,
                                                Archetype& newArchetype);
  [[gnu::always_inline]] static void MoveColumnRow(IComponentPool& source, IComponentPool& destination,
                                                   const RowMove& move);
  /// Calls dropped(old column), shared(old column, new column) or added(new column) for each
  /// component of the two archetypes, in ascending id order.
  template <class Dropped, class Shared, class Added>
  static void ForEachColumn(Archetype& oldArchetype, Archetype& newArchetype, Dropped&& dropped,
                            Shared&& shared, Added&& added);
  /// Appends a row holding the default value to a column; `end` is the place of its row count.
  static void AppendDefault(IComponentPool& pool, RowBlocks::Place end) {
    if (pool.defaultRow != nullptr)
      pool.rows->AppendBytes(pool.defaultRow, end);
    else
      pool.AddComponent();
  }
  /// Moves the entity to the archetype of the given sets (unconditionally, as the bulk operations do).
  Archetype* Reseat(EntityId id, const BitSet& componentSet, const BitSet& tagSet);
  void RemoveRow(EntityData& data);
  /// Frees the slot of a destroyed entity with its parked components.
  void FreeSlot(int idx) {
    entityDataList.Free(idx);
    if (!disabledComponents_.empty()) disabledComponents_.erase(idx);
  }
  void StoreValues(EntityId id, const std::vector<std::any>& values, const std::vector<int>& componentIds);
  void ApplyQueues();

  /// What the queued changes of one entity amount to. A single change is kept
  /// as a step (its target comes from the step cache); the sets are built from
  /// the second change on.
  struct PendingChange {
    Archetype::Step step;
    int id;
    int sets;
  };
  struct PendingSets {
    BitSet components;
    BitSet tags;
  };
  void AddPending(EntityId id, Archetype::Step step, int changeId);
  static void ApplyStep(PendingSets& sets, Archetype::Step step, int id);
  Archetype* PendingTarget(const EntityData& data, std::int32_t pending, bool& created);

  /// The step cache of entities without an archetype.
  Archetype rootEdges_;
  BitSet emptyComponentSet_;
  BitSet emptyTagSet_;
  /// Parked components by entity slot (kept out of the records, which most entities never need).
  std::unordered_map<std::int32_t, std::vector<DisabledComponent>> disabledComponents_;
  /// While queued changes are applied: each slot's entry among pendingChanges_ (-1 for none).
  std::vector<std::int32_t> pendingChangeOf_;
  std::vector<PendingChange> pendingChanges_;
  /// While queued changes are applied: entities that move between the same two archetypes, and their rows.
  std::vector<EntityId> batch_;
  std::vector<RowMove> batchMoves_;
  std::vector<PendingSets> pendingSets_;
  DynamicArray<ComponentOperation> applyingComponentOperations{32};
  DynamicArray<TagOperation> applyingTagOperations{32};
  DynamicArray<DestroyOperation> applyingDestroyedEntities{32};
  bool applying_ = false;
};

// ---- World templates

inline EntityData& World::Live(EntityId id, const char* operation, const std::string& (*typeName)()) {
  if (static_cast<unsigned>(id.idx) >= static_cast<unsigned>(entityDataList.Count())) [[unlikely]]
    ThrowBadHandle(id, operation, typeName());
  EntityData& data = entityDataList.At(id.idx);
  // Free slots hold negative values: only a handle of a generation 0 or more can match.
  if ((data.generationId != id.generationId) | (id.generationId < 0)) [[unlikely]]
    ThrowBadHandle(id, operation, typeName());
  return data;
}

template <ComponentType T>
void World::AddComponent(EntityId id, T value) {
  EntityData& data = Live(id, "AddComponent", &NameOf<T>);
  const int componentId = ComponentIdManager::GetComponentIdInitialised<T>();
  if (IsLocked(data)) {
    ComponentOperation& operation = delayedComponentOperations.Add();
    operation.entityId = id;
    operation.componentValue.emplace<T>(std::move(value));
    operation.componentId = componentId;
    return;
  }
  if (data.archetype != nullptr) {
    if (IComponentPool* present = data.archetype->ColumnOf(componentId)) {
      static_cast<ComponentPool<T>*>(present)->components.At(data.archetypeIdx) = std::move(value);
      return;
    }
  }
  bool created = false;
  Archetype* archetype = StepFrom(data.archetype, Archetype::AddComponentStep, componentId, created);
  MoveEntity(data, id, archetype);
  static_cast<ComponentPool<T>*>(archetype->ColumnOf(componentId))->SetNew(data.archetypeIdx, value);
  if (created) UpdateQueries(archetype);
  archetypeMap.pendingResets.Run();
}

template <ComponentType T>
void World::RemoveComponent(EntityId id) {
  EntityData& data = Live(id, "RemoveComponent", &NameOf<T>);
  const int componentId = ComponentIdManager::GetComponentIdInitialised<T>();
  if (IsLocked(data)) {
    ComponentOperation& operation = delayedComponentOperations.Add();
    operation.entityId = id;
    operation.componentValue.reset();
    operation.componentId = componentId;
    return;
  }
  if (data.archetype == nullptr || data.archetype->ColumnOf(componentId) == nullptr) return;
  bool created = false;
  Archetype* archetype = StepFrom(data.archetype, Archetype::RemoveComponentStep, componentId, created);
  MoveEntity(data, id, archetype);
  if (created) UpdateQueries(archetype);
  archetypeMap.pendingResets.Run();
}

template <ComponentType T>
T& World::GetComponent(EntityId id) {
  EntityData& data = Live(id, "GetComponent", &NameOf<T>);
  const int componentId = ComponentIdManager::GetComponentIdInitialised<T>();
  IComponentPool* pool = data.archetype != nullptr ? data.archetype->ColumnOf(componentId) : nullptr;
  if (pool == nullptr) [[unlikely]]
    ThrowMissing(id, "GetComponent", "has no ", NameOf<T>());
  return static_cast<ComponentPool<T>*>(pool)->components.At(data.archetypeIdx);
}

template <ComponentType T>
bool World::HasComponent(EntityId id) {
  const EntityData& data = Live(id, "HasComponent", &NameOf<T>);
  const int componentId = ComponentIdManager::GetComponentIdInitialised<T>();
  return data.archetype != nullptr && data.archetype->ColumnOf(componentId) != nullptr;
}

template <TagType T>
void World::AddTag(EntityId id) {
  EntityData& data = Live(id, "AddTag", &NameOf<T>);
  const int tagId = TagIdManager::GetTagIdInitialised<T>();
  if (IsLocked(data)) {
    delayedTagOperations.Add() = TagOperation{id, tagId};
    return;
  }
  if (TagSet(data).IsBitSet(tagId)) return;
  bool created = false;
  Archetype* archetype = StepFrom(data.archetype, Archetype::AddTagStep, tagId, created);
  MoveEntity(data, id, archetype);
  if (created) UpdateQueries(archetype);
}

template <TagType T>
void World::RemoveTag(EntityId id) {
  EntityData& data = Live(id, "RemoveTag", &NameOf<T>);
  const int tagId = TagIdManager::GetTagIdInitialised<T>();
  if (IsLocked(data)) {
    delayedTagOperations.Add() = TagOperation{id, ~tagId};
    return;
  }
  if (!TagSet(data).IsBitSet(tagId)) return;
  bool created = false;
  Archetype* archetype = StepFrom(data.archetype, Archetype::RemoveTagStep, tagId, created);
  MoveEntity(data, id, archetype);
  if (created) UpdateQueries(archetype);
}

template <TagType T>
bool World::HasTag(EntityId id) {
  return TagSet(Live(id, "HasTag", &NameOf<T>)).IsBitSet(TagIdManager::GetTagIdInitialised<T>());
}

template <ComponentType T>
void World::DisableComponent(EntityId id) {
  Live(id, "DisableComponent", &NameOf<T>);
  T copy = GetComponent<T>(id);
  disabledComponents_[id.idx].push_back(
      {ComponentIdManager::GetComponentIdInitialised<T>(), std::any(std::move(copy))});
  RemoveComponent<T>(id);
}

template <ComponentType T>
void World::EnableComponent(EntityId id) {
  Live(id, "EnableComponent", &NameOf<T>);
  const int componentId = ComponentIdManager::GetComponentIdInitialised<T>();
  if (auto found = disabledComponents_.find(id.idx); found != disabledComponents_.end()) {
    auto& parked = found->second;
    for (std::size_t i = 0; i < parked.size(); ++i) {
      if (parked[i].componentId != componentId) continue;
      T value = std::any_cast<T>(std::move(parked[i].componentData));
      parked[i] = std::move(parked.back());
      parked.pop_back();
      if (parked.empty()) disabledComponents_.erase(found);
      AddComponent<T>(id, std::move(value));
      return;
    }
  }
  ThrowMissing(id, "EnableComponent", "has no disabled ", NameOf<T>());
}

template <ComponentType T>
bool World::HasDisabledComponent(EntityId id) {
  const int componentId = ComponentIdManager::GetComponentIdInitialised<T>();
  Live(id, "HasDisabledComponent", &NameOf<T>);
  const auto found = disabledComponents_.find(id.idx);
  if (found == disabledComponents_.end()) return false;
  for (const DisabledComponent& parked : found->second)
    if (parked.componentId == componentId) return true;
  return false;
}

// ---- Entity operations

template <class T>
void Entity::AddComponent(T value) const {
  CheckedWorld("AddComponent").AddComponent<T>(id, std::move(value));
}
template <class T>
void Entity::RemoveComponent() const {
  CheckedWorld("RemoveComponent").RemoveComponent<T>(id);
}
template <class T>
T& Entity::GetComponent() const {
  return CheckedWorld("GetComponent").GetComponent<T>(id);
}
template <class T>
bool Entity::HasComponent() const {
  return CheckedWorld("HasComponent").HasComponent<T>(id);
}
template <class T>
void Entity::AddTag() const {
  CheckedWorld("AddTag").AddTag<T>(id);
}
template <class T>
void Entity::RemoveTag() const {
  CheckedWorld("RemoveTag").RemoveTag<T>(id);
}
template <class T>
bool Entity::HasTag() const {
  return CheckedWorld("HasTag").HasTag<T>(id);
}
template <class T>
void Entity::DisableComponent() const {
  CheckedWorld("DisableComponent").DisableComponent<T>(id);
}
template <class T>
void Entity::EnableComponent() const {
  CheckedWorld("EnableComponent").EnableComponent<T>(id);
}
template <class T>
bool Entity::HasDisabledComponent() const {
  return CheckedWorld("HasDisabledComponent").HasDisabledComponent<T>(id);
}

}  // namespace Nuvak::Ecs
