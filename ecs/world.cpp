#include "ecs/world.hpp"

#include <utility>

#include "base/log.hpp"
#include "ecs/debug_name_comp.hpp"

namespace Nuvak::Ecs {

using NuvakEcsYondraIntegration::DebugNameComp;

World::World() { ComponentIdManager::Init(); }

void World::ThrowBadHandle(EntityId id, const char* operation, const std::string& typeName) const {
  const std::string what = std::string("World.") + operation + (typeName.empty() ? "" : "<" + typeName + ">") +
                           ": entity " + std::to_string(id.idx) + "," + std::to_string(id.generationId);
  if (id.idx < 0 || id.idx >= entityDataList.Count()) throw EcsException(what + " is outside the entity table");
  throw EcsException(what + " is not alive (destroyed, or its slot reused)");
}

Entity World::NewEntity() {
  int idx = 0;
  EntityData& data = entityDataList.Add(idx);
  return Entity{{idx, data.generationId}, this};
}

bool World::IsEntityAlive(EntityId id) const {
  return id.idx >= 0 && id.idx < entityDataList.Count() && entityDataList[id.idx].generationId == id.generationId;
}

Archetype* World::Reseat(EntityId id) {
  EntityData& data = entityDataList[id.idx];
  bool created = false;
  Archetype* archetype = archetypeMap.GetArchetype(data.componentBitSet, data.tagBitSet, created);
  ChangeArchetype(id, archetype);
  if (created) UpdateQueries(archetype);
  return archetype;
}

void World::ChangeArchetype(EntityId id, Archetype* newArchetype) {
  EntityData& data = entityDataList[id.idx];
  Archetype* oldArchetype = data.archetype;
  const int oldRow = data.archetypeIdx;

  newArchetype->entities.Add() = Entity{id, this};
  data.archetype = newArchetype;
  data.archetypeIdx = newArchetype->entities.Count() - 1;
  const int newRow = data.archetypeIdx;
  for (auto& pool : newArchetype->componentPools) pool->AddComponent();
  if (oldArchetype == nullptr) return;

  const auto& oldIds = oldArchetype->componentIds;
  const auto& newIds = newArchetype->componentIds;
  std::size_t i = 0;
  std::size_t j = 0;
  while (j < oldIds.size()) {
    IComponentPool& oldPool = *oldArchetype->componentPools[j];
    if (i >= newIds.size() || oldIds[j] < newIds[i]) {
      oldPool.SwapAndRemove(oldRow);
      ++j;
    } else if (oldIds[j] == newIds[i]) {
      oldPool.CopyTo(oldRow, *newArchetype->componentPools[i], newRow);
      oldPool.SwapAndRemoveComponentMoved(oldRow);
      ++i;
      ++j;
    } else {
      ++i;
    }
  }

  const int last = oldArchetype->entities.Count() - 1;
  if (oldRow != last) {
    const Entity moved = oldArchetype->entities[last];
    oldArchetype->entities[oldRow] = moved;
    entityDataList[moved.id.idx].archetypeIdx = oldRow;
  }
  oldArchetype->entities[last] = Entity{};
  oldArchetype->entities.RemoveLast();
}

void World::UpdateQueries(Archetype* archetype) {
  for (const auto& query : queries)
    if (query->componentMask.IsCompatible(archetype->componentBitSet, archetype->tagBitSet))
      query->archetypes.push_back(archetype);
}

void World::RemoveRow(EntityData& data) {
  Archetype& archetype = *data.archetype;
  const int row = data.archetypeIdx;
  const int last = archetype.entities.Count() - 1;
  const Entity moved = archetype.entities[last];
  archetype.entities[row] = moved;
  archetype.entities[last] = Entity{};
  for (auto& pool : archetype.componentPools) pool->SwapAndRemove(row);
  archetype.entities.RemoveLast();
  if (row != last) entityDataList[moved.id.idx].archetypeIdx = row;
}

void World::DestroyEntity(EntityId id) {
  if (!IsEntityAlive(id)) return;
  EntityData& data = entityDataList[id.idx];
  if (data.archetype != nullptr) {
    if (data.archetype->IsLocked()) {
      destroyedEntities.Add() = DestroyOperation{id};
      return;
    }
    RemoveRow(data);
  }
  entityDataList.Free(id.idx);
  archetypeMap.pendingResets.Run();
}

void World::StoreValues(EntityId id, const std::vector<std::any>& values, const std::vector<int>& componentIds) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    // An assign hook may change this entity; look its row up again for every value.
    if (!IsEntityAlive(id)) return;
    EntityData& data = entityDataList[id.idx];
    IComponentPool* pool = data.archetype != nullptr ? data.archetype->GetComponentPool(componentIds[i]) : nullptr;
    if (pool != nullptr) pool->SetNewComponent(data.archetypeIdx, values[i]);
  }
}

void World::AddComponents(EntityId id, const std::vector<std::any>& values) {
  std::vector<int> componentIds;
  componentIds.reserve(values.size());
  for (const std::any& value : values) componentIds.push_back(ComponentIdManager::GetComponentId(value.type()));
  AddComponentsAndTags(id, values, componentIds, {});
}

void World::AddComponentsAndTags(EntityId id, const std::vector<std::any>& values,
                                 const std::vector<std::type_index>& tagTypes) {
  std::vector<int> componentIds;
  componentIds.reserve(values.size());
  for (const std::any& value : values) componentIds.push_back(ComponentIdManager::GetComponentId(value.type()));
  std::vector<int> tagIds;
  tagIds.reserve(tagTypes.size());
  for (const std::type_index& type : tagTypes) tagIds.push_back(TagIdManager::GetTagId(type));
  AddComponentsAndTags(id, values, componentIds, tagIds);
}

void World::AddComponentsAndTags(EntityId id, const std::vector<std::any>& values,
                                 const std::vector<int>& componentIds, const std::vector<int>& tagIds) {
  EntityData& data = Live(id, "AddComponentsAndTags", &NoName);
  if (values.size() != componentIds.size())
    throw EcsException("World.AddComponentsAndTags: " + std::to_string(values.size()) + " values but " +
                       std::to_string(componentIds.size()) + " component ids");
  if (IsLocked(data))
    throw EcsException("World.AddComponentsAndTags: entity " + std::to_string(id.idx) + "," +
                       std::to_string(id.generationId) + " is in an archetype that a walk holds");
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i].type() != ComponentIdManager::GetComponentType(componentIds[i]))
      throw EcsException("World.AddComponentsAndTags: value " + std::to_string(i) + " is not a " +
                         ComponentIdManager::GetComponentName(componentIds[i]));
  }
  for (int componentId : componentIds) data.componentBitSet.SetBit(componentId);
  for (int tagId : tagIds) data.tagBitSet.SetBit(tagId);
  bool created = false;
  Archetype* archetype = archetypeMap.GetArchetype(data.componentBitSet, data.tagBitSet, created);
  ChangeArchetype(id, archetype);
  StoreValues(id, values, componentIds);
  if (created) UpdateQueries(archetype);
  archetypeMap.pendingResets.Run();
}

void World::AddTags(EntityId id, const std::vector<std::type_index>& types) {
  std::vector<int> tagIds;
  tagIds.reserve(types.size());
  for (const std::type_index& type : types) tagIds.push_back(TagIdManager::GetTagId(type));
  AddComponentsAndTags(id, {}, {}, tagIds);
}

void World::RemoveComponents(EntityId id, const std::vector<std::type_index>& types) {
  EntityData& data = Live(id, "RemoveComponents", &NoName);
  std::vector<int> componentIds;
  componentIds.reserve(types.size());
  for (const std::type_index& type : types) componentIds.push_back(ComponentIdManager::GetComponentId(type));
  if (IsLocked(data)) {
    for (int componentId : componentIds) {
      ComponentOperation& operation = delayedComponentOperations.Add();
      operation.entityId = id;
      operation.componentValue.reset();
      operation.componentId = componentId;
    }
    return;
  }
  for (int componentId : componentIds) data.componentBitSet.ClearBit(componentId);
  Reseat(id);
  archetypeMap.pendingResets.Run();
}

void World::RemoveTags(EntityId id, const std::vector<std::type_index>& types) {
  EntityData& data = Live(id, "RemoveTags", &NoName);
  std::vector<int> tagIds;
  tagIds.reserve(types.size());
  for (const std::type_index& type : types) tagIds.push_back(TagIdManager::GetTagId(type));
  if (IsLocked(data)) {
    for (int tagId : tagIds) delayedTagOperations.Add() = TagOperation{id, ~tagId};
    return;
  }
  for (int tagId : tagIds) data.tagBitSet.ClearBit(tagId);
  Reseat(id);
}

void World::UnlockComponentOperation() {
  if (componentOperationLockCounter <= 0)
    throw EcsException("World.UnlockComponentOperation: unlock without a matching lock");
  if (--componentOperationLockCounter != 0 || applying_) return;
  // A hook run while applying may start a walk of its own; what that walk
  // queues waits for the next round of this loop instead of a nested apply.
  struct ApplyingScope {
    bool& flag;
    explicit ApplyingScope(bool& f) : flag(f) { flag = true; }
    ~ApplyingScope() { flag = false; }
  } scope(applying_);
  while (destroyedEntities.numberOfItems > 0 || delayedComponentOperations.numberOfItems > 0 ||
         delayedTagOperations.numberOfItems > 0)
    ApplyQueues();
}

void World::ApplyQueues() {
  std::swap(destroyedEntities, applyingDestroyedEntities);
  std::swap(delayedComponentOperations, applyingComponentOperations);
  std::swap(delayedTagOperations, applyingTagOperations);
  struct ClearOnExit {
    World& world;
    ~ClearOnExit() {
      world.applyingDestroyedEntities.numberOfItems = 0;
      for (int i = 0; i < world.applyingComponentOperations.numberOfItems; ++i)
        world.applyingComponentOperations[i].componentValue.reset();
      world.applyingComponentOperations.numberOfItems = 0;
      world.applyingTagOperations.numberOfItems = 0;
    }
  } clear{*this};

  for (int i = 0; i < applyingDestroyedEntities.numberOfItems; ++i) {
    const EntityId id = applyingDestroyedEntities[i].entityId;
    if (!IsEntityAlive(id)) continue;
    EntityData& data = entityDataList[id.idx];
    if (data.archetype != nullptr) RemoveRow(data);
    entityDataList.Free(id.idx);
    archetypeMap.pendingResets.Run();
  }

  changedEntities.numberOfItems = 0;
  for (int i = 0; i < applyingComponentOperations.numberOfItems; ++i) {
    const ComponentOperation& operation = applyingComponentOperations[i];
    if (!IsEntityAlive(operation.entityId)) continue;
    EntityData& data = entityDataList[operation.entityId.idx];
    if (operation.componentValue.has_value()) data.componentBitSet.SetBit(operation.componentId);
    else if (data.componentBitSet.IsBitSet(operation.componentId)) data.componentBitSet.ClearBit(operation.componentId);
    changedEntities.Add() = operation.entityId;
  }
  for (int i = 0; i < applyingTagOperations.numberOfItems; ++i) {
    const TagOperation& operation = applyingTagOperations[i];
    if (!IsEntityAlive(operation.entityId)) continue;
    EntityData& data = entityDataList[operation.entityId.idx];
    if (operation.tagId >= 0) data.tagBitSet.SetBit(operation.tagId);
    else data.tagBitSet.ClearBit(~operation.tagId);
    changedEntities.Add() = operation.entityId;
  }

  for (int i = 0; i < changedEntities.numberOfItems; ++i) {
    const EntityId id = changedEntities[i];
    if (!IsEntityAlive(id)) continue;
    EntityData& data = entityDataList[id.idx];
    bool created = false;
    Archetype* archetype = archetypeMap.GetArchetype(data.componentBitSet, data.tagBitSet, created);
    if (archetype != data.archetype) ChangeArchetype(id, archetype);
    if (created) UpdateQueries(archetype);
  }
  archetypeMap.pendingResets.Run();

  for (int i = 0; i < applyingComponentOperations.numberOfItems; ++i) {
    const ComponentOperation& operation = applyingComponentOperations[i];
    if (!operation.componentValue.has_value() || !IsEntityAlive(operation.entityId)) continue;
    EntityData& data = entityDataList[operation.entityId.idx];
    if (!data.componentBitSet.IsBitSet(operation.componentId) || data.archetype == nullptr) continue;
    IComponentPool* pool = data.archetype->GetComponentPool(operation.componentId);
    if (pool != nullptr) pool->SetNewComponent(data.archetypeIdx, operation.componentValue);
  }
  archetypeMap.pendingResets.Run();
}

void World::CheckLeakedEntities() const {
  for (int i = 0; i < entityDataList.Count(); ++i) {
    const EntityData& data = entityDataList[i];
    if (data.generationId < 0) continue;
    if (data.archetype == nullptr ||
        (data.archetype->componentIds.empty() && data.tagBitSet.NumberOfSetBits() == 0))
      base::Log::error("Leaked Entity");
  }
}

int World::GetNumberOfEntities() const {
  int n = 0;
  for (int i = 0; i < entityDataList.Count(); ++i)
    if (entityDataList[i].generationId >= 0) ++n;
  return n;
}

// ---- Entity

World& Entity::CheckedWorld(const char* operation) const {
  if (world == nullptr)
    throw EcsException(std::string("Entity.") + operation + ": entity " + std::to_string(id.idx) + "," +
                       std::to_string(id.generationId) + " has no world (a null or default handle)");
  return *world;
}

void Entity::AddComponents(const std::vector<std::any>& values) const {
  CheckedWorld("AddComponents").AddComponents(id, values);
}
void Entity::RemoveComponents(const std::vector<std::type_index>& types) const {
  CheckedWorld("RemoveComponents").RemoveComponents(id, types);
}
void Entity::AddTags(const std::vector<std::type_index>& types) const { CheckedWorld("AddTags").AddTags(id, types); }
void Entity::RemoveTags(const std::vector<std::type_index>& types) const {
  CheckedWorld("RemoveTags").RemoveTags(id, types);
}
void Entity::AddTagAndComponents(const std::vector<std::any>& values, const std::vector<int>& componentIds,
                                 const std::vector<int>& tagIds) const {
  CheckedWorld("AddTagAndComponents").AddComponentsAndTags(id, values, componentIds, tagIds);
}
void Entity::AddTagAndComponents(const std::vector<std::any>& values,
                                 const std::vector<std::type_index>& tagTypes) const {
  CheckedWorld("AddTagAndComponents").AddComponentsAndTags(id, values, tagTypes);
}

void Entity::Destroy() const {
  if (world != nullptr) world->DestroyEntity(id);
}

bool Entity::IsAlive() const { return world != nullptr && world->IsEntityAlive(id); }

std::string Entity::ToString() const {
  const std::string pair = std::to_string(id.idx) + "," + std::to_string(id.generationId);
  if (world == nullptr) return IsNull() ? "Entity.Null" : "Entity - Undefined";
  if (IsAlive() && ComponentIdManager::IsRegistered<DebugNameComp>() && world->HasComponent<DebugNameComp>(id))
    return world->GetComponent<DebugNameComp>(id).name + " " + pair;
  return "Entity " + pair;
}

void Entity::SetName(const std::string& name) const {
  DebugNameComp comp;
  comp.name = name;
  CheckedWorld("SetName").AddComponent<DebugNameComp>(id, std::move(comp));
}

std::string Entity::GetName() const {
  World& w = CheckedWorld("GetName");
  if (w.HasComponent<DebugNameComp>(id)) return w.GetComponent<DebugNameComp>(id).name;
  return "NoName";
}

}  // namespace Nuvak::Ecs
