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
#include <utility>
#include <vector>

#include "ecs/component_id_manager.hpp"
#include "ecs/detail/archetype_map.hpp"
#include "ecs/detail/component_operation.hpp"
#include "ecs/detail/destroy_operation.hpp"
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
  [[noreturn]] void ThrowBadHandle(EntityId id, const char* operation, const std::string& typeName) const;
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
  Archetype* FindStep(Archetype*& edge, const Archetype* from, Archetype::Step step, int id, bool& created);
  /// Moves the entity to the archetype of the given sets (unconditionally, as the bulk operations do).
  Archetype* Reseat(EntityId id, const BitSet& componentSet, const BitSet& tagSet);
  void RemoveRow(EntityData& data);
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
  Archetype* PendingTarget(const EntityData& data, bool& created);

  /// The step cache of entities without an archetype.
  Archetype rootEdges_;
  BitSet emptyComponentSet_;
  BitSet emptyTagSet_;
  std::vector<PendingChange> pendingChanges_;
  std::vector<PendingSets> pendingSets_;
  DynamicArray<ComponentOperation> applyingComponentOperations{32};
  DynamicArray<TagOperation> applyingTagOperations{32};
  DynamicArray<DestroyOperation> applyingDestroyedEntities{32};
  bool applying_ = false;
};

// ---- World templates

inline EntityData& World::Live(EntityId id, const char* operation, const std::string& (*typeName)()) {
  if (id.idx < 0 || id.idx >= entityDataList.Count()) ThrowBadHandle(id, operation, typeName());
  EntityData& data = entityDataList[id.idx];
  if (data.generationId != id.generationId || id.generationId < 0) ThrowBadHandle(id, operation, typeName());
  return data;
}

template <ComponentType T>
void World::AddComponent(EntityId id, T value) {
  EntityData& data = Live(id, "AddComponent", &NameOf<T>);
  const int componentId = ComponentIdManager::GetComponentId<T>();
  if (IsLocked(data)) {
    ComponentOperation& operation = delayedComponentOperations.Add();
    operation.entityId = id;
    operation.componentValue.emplace<T>(std::move(value));
    operation.componentId = componentId;
    return;
  }
  if (ComponentSet(data).IsBitSet(componentId)) {
    (*static_cast<ComponentPool<T>*>(data.archetype->GetComponentPool(componentId)))[data.archetypeIdx] =
        std::move(value);
    return;
  }
  bool created = false;
  Archetype* archetype = StepFrom(data.archetype, Archetype::AddComponentStep, componentId, created);
  ChangeArchetype(id, archetype);
  static_cast<ComponentPool<T>*>(archetype->GetComponentPool(componentId))->SetNew(data.archetypeIdx, value);
  if (created) UpdateQueries(archetype);
  archetypeMap.pendingResets.Run();
}

template <ComponentType T>
void World::RemoveComponent(EntityId id) {
  EntityData& data = Live(id, "RemoveComponent", &NameOf<T>);
  const int componentId = ComponentIdManager::GetComponentId<T>();
  if (IsLocked(data)) {
    ComponentOperation& operation = delayedComponentOperations.Add();
    operation.entityId = id;
    operation.componentValue.reset();
    operation.componentId = componentId;
    return;
  }
  if (!ComponentSet(data).IsBitSet(componentId)) return;
  bool created = false;
  Archetype* archetype = StepFrom(data.archetype, Archetype::RemoveComponentStep, componentId, created);
  ChangeArchetype(id, archetype);
  if (created) UpdateQueries(archetype);
  archetypeMap.pendingResets.Run();
}

template <ComponentType T>
T& World::GetComponent(EntityId id) {
  EntityData& data = Live(id, "GetComponent", &NameOf<T>);
  ComponentPool<T>* pool = data.archetype != nullptr ? data.archetype->GetComponentPool<T>() : nullptr;
  if (pool == nullptr)
    throw EcsException("World.GetComponent<" + NameOf<T>() + ">: entity " + std::to_string(id.idx) + "," +
                       std::to_string(id.generationId) + " has no " + NameOf<T>());
  return (*pool)[data.archetypeIdx];
}

template <ComponentType T>
bool World::HasComponent(EntityId id) {
  return ComponentSet(Live(id, "HasComponent", &NameOf<T>)).IsBitSet(ComponentIdManager::GetComponentId<T>());
}

template <TagType T>
void World::AddTag(EntityId id) {
  EntityData& data = Live(id, "AddTag", &NameOf<T>);
  const int tagId = TagIdManager::GetTagId<T>();
  if (IsLocked(data)) {
    delayedTagOperations.Add() = TagOperation{id, tagId};
    return;
  }
  if (TagSet(data).IsBitSet(tagId)) return;
  bool created = false;
  Archetype* archetype = StepFrom(data.archetype, Archetype::AddTagStep, tagId, created);
  ChangeArchetype(id, archetype);
  if (created) UpdateQueries(archetype);
}

template <TagType T>
void World::RemoveTag(EntityId id) {
  EntityData& data = Live(id, "RemoveTag", &NameOf<T>);
  const int tagId = TagIdManager::GetTagId<T>();
  if (IsLocked(data)) {
    delayedTagOperations.Add() = TagOperation{id, ~tagId};
    return;
  }
  if (!TagSet(data).IsBitSet(tagId)) return;
  bool created = false;
  Archetype* archetype = StepFrom(data.archetype, Archetype::RemoveTagStep, tagId, created);
  ChangeArchetype(id, archetype);
  if (created) UpdateQueries(archetype);
}

template <TagType T>
bool World::HasTag(EntityId id) {
  return TagSet(Live(id, "HasTag", &NameOf<T>)).IsBitSet(TagIdManager::GetTagId<T>());
}

template <ComponentType T>
void World::DisableComponent(EntityId id) {
  Live(id, "DisableComponent", &NameOf<T>);
  T copy = GetComponent<T>(id);
  auto& parked = entityDataList[id.idx].disabledComponents;
  if (!parked) parked = std::make_unique<std::vector<DisabledComponent>>();
  parked->push_back({ComponentIdManager::GetComponentId<T>(), std::any(std::move(copy))});
  RemoveComponent<T>(id);
}

template <ComponentType T>
void World::EnableComponent(EntityId id) {
  EntityData& data = Live(id, "EnableComponent", &NameOf<T>);
  const int componentId = ComponentIdManager::GetComponentId<T>();
  if (data.disabledComponents) {
    auto& parked = *data.disabledComponents;
    for (std::size_t i = 0; i < parked.size(); ++i) {
      if (parked[i].componentId != componentId) continue;
      T value = std::any_cast<T>(std::move(parked[i].componentData));
      parked[i] = std::move(parked.back());
      parked.pop_back();
      AddComponent<T>(id, std::move(value));
      return;
    }
  }
  throw EcsException("World.EnableComponent<" + NameOf<T>() + ">: entity " + std::to_string(id.idx) + "," +
                     std::to_string(id.generationId) + " has no disabled " + NameOf<T>());
}

template <ComponentType T>
bool World::HasDisabledComponent(EntityId id) {
  const int componentId = ComponentIdManager::GetComponentId<T>();
  const EntityData& data = Live(id, "HasDisabledComponent", &NameOf<T>);
  if (!data.disabledComponents) return false;
  for (const DisabledComponent& parked : *data.disabledComponents)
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
