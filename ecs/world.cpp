/*
 * Moves entities between archetypes as their components and tags change, keeping one rule: an
 * archetype's handle list and its columns have the same rows, and an entity's table entry names
 * its archetype and row. An immediate change builds the target sets, gets the archetype from
 * archetypeMap, moves the row, stores any values and then runs parked reset hooks. While a walk
 * holds the archetype, removals and destructions are queued, and the unlock that brings the lock
 * count to 0 applies them through ApplyQueues: destructions, then moves, then values. The Entity
 * methods at the end forward to the handle's world.
 */
#include "ecs/world.hpp"

#include <utility>

#include "base/log.hpp"
#include "ecs/debug_name_comp.hpp"
#include "ecs/detail/bit_set_factory.hpp"

namespace Nuvak::Ecs {

using NuvakEcsYondraIntegration::DebugNameComp;

World::World()
    : rootEdges_(BitSetFactory::CreateComponentBitSet(), BitSetFactory::CreateTagBitSet()),
      emptyComponentSet_(BitSetFactory::CreateComponentBitSet()),
      emptyTagSet_(BitSetFactory::CreateTagBitSet()) {}

// Finds the archetype one step away by changing a copy of the starting sets; a null start counts
// as the empty sets. The result is written through edge, so the caller's slot keeps it. When
// created comes back true, the caller still has to show the archetype to the queries.
Archetype* World::FindStep(Archetype*& edge, const Archetype* from, Archetype::Step step, int id,
                           bool& created) {
  PendingSets sets{from != nullptr ? from->componentBitSet : emptyComponentSet_,
                   from != nullptr ? from->tagBitSet : emptyTagSet_};
  ApplyStep(sets, step, id);
  edge = archetypeMap.GetArchetype(sets.components, sets.tags, created);
  return edge;
}

void World::ThrowBadHandle(EntityId id, const char* operation, const std::string& typeName) const {
  const std::string what = std::string("World.") + operation +
                           (typeName.empty() ? "" : "<" + typeName + ">") + ": entity " +
                           std::to_string(id.idx) + "," + std::to_string(id.generationId);
  if (id.idx < 0 || id.idx >= entityDataList.Count())
    throw EcsException(what + " is outside the entity table");
  throw EcsException(what + " is not alive (destroyed, or its slot reused)");
}

void World::ThrowMissing(EntityId id, const char* operation, const char* what, const std::string& typeName) {
  throw EcsException(std::string("World.") + operation + "<" + typeName + ">: entity " +
                     std::to_string(id.idx) + "," + std::to_string(id.generationId) + " " + what + typeName);
}

// The handle takes the generation its slot holds now, which is what IsEntityAlive compares later.
// No archetype is chosen here; the first component or tag does that.
Entity World::NewEntity() {
  int idx = 0;
  EntityData& data = entityDataList.Add(idx);
  return Entity{{idx, data.generationId}, this};
}

// The unsigned casts fold both range checks into one: an index of -1 becomes a huge number and
// fails against the count, so At is not reached with a bad index.
bool World::IsEntityAlive(EntityId id) const {
  // Free slots hold negative values: only a handle of a generation 0 or more can match.
  return id.generationId >= 0 &&
         static_cast<unsigned>(id.idx) < static_cast<unsigned>(entityDataList.Count()) &&
         entityDataList.At(id.idx).generationId == id.generationId;
}

// Leaves parked reset hooks to the caller, which must run them if the new set drops components.
Archetype* World::Reseat(EntityId id, const BitSet& componentSet, const BitSet& tagSet) {
  bool created = false;
  Archetype* archetype = archetypeMap.GetArchetype(componentSet, tagSet, created);
  ChangeArchetype(id, archetype);
  if (created) UpdateQueries(archetype);
  return archetype;
}

void World::ChangeArchetype(EntityId id, Archetype* newArchetype) {
  MoveEntity(entityDataList[id.idx], id, newArchetype);
}

template <class Dropped, class Shared, class Added>
void World::ForEachColumn(Archetype& oldArchetype, Archetype& newArchetype, Dropped&& dropped,
                          Shared&& shared, Added&& added) {
  // Both id lists ascend: a shared component's value moves to the new column
  // (no hook), a dropped one is removed with its reset hook, a new one starts
  // at its default value.
  // Copied to locals: the row copies write through byte pointers, which the
  // compiler must otherwise assume may change the archetypes' vectors.
  const int* const oldIds = oldArchetype.componentIds.data();
  const int* const newIds = newArchetype.componentIds.data();
  const std::unique_ptr<IComponentPool>* const oldPools = oldArchetype.componentPools.data();
  const std::unique_ptr<IComponentPool>* const newPools = newArchetype.componentPools.data();
  const std::size_t nOld = oldArchetype.componentIds.size();
  const std::size_t nNew = newArchetype.componentIds.size();
  std::size_t i = 0;
  std::size_t j = 0;
  // A merge of two sorted lists. With old ids 1, 3, 5 and new ids 3, 4 it drops 1, shares 3, adds
  // 4 and drops 5. The second test may read newIds[i] unchecked, because an exhausted new list has
  // already taken the first branch.
  while (i < nNew || j < nOld) {
    if (j < nOld && (i >= nNew || oldIds[j] < newIds[i])) {
      dropped(*oldPools[j++]);
    } else if (j < nOld && oldIds[j] == newIds[i]) {
      IComponentPool& source = *oldPools[j++];
      shared(source, *newPools[i++]);
    } else {
      added(*newPools[i++]);
    }
  }
}

// Moves the handle only and returns the rows that each column must then repeat. Taking row 0 of
// three into an archetype with two rows gives from 0, last 2, end 2: the old row 2 slides into row
// 0 and its entity's table entry is corrected.
inline World::RowMove World::MoveRowInLists(EntityData& data, EntityId id, Archetype& oldArchetype,
                                            Archetype& newArchetype) {
  const RowBlocks::Place end(newArchetype.entities.Count());
  newArchetype.entities.Add() = id;
  // Counted after the append: re-seated in its own archetype, the entity's new row is the last.
  const RowMove move{RowBlocks::Place(data.archetypeIdx), RowBlocks::Place(oldArchetype.entities.Count() - 1),
                     end};
  // Must follow the construction of move, which reads the old row from data. For an entity
  // re-seated in its own archetype, the row written here is temporary: the swap below finds the
  // entity's appended copy as the last row and sets its index back to the original.
  data.archetype = &newArchetype;
  data.archetypeIdx = move.end.row;
  // The last row takes the vacated one, in the handle list as in every column.
  if (move.from.row != move.last.row) {
    const EntityId moved = oldArchetype.entities.At(move.last.row);
    oldArchetype.entities.At(move.from.row) = moved;
    entityDataList.At(moved.idx).archetypeIdx = move.from.row;
  }
  oldArchetype.entities.RemoveLast();
  return move;
}

// Byte-copied columns use the places already worked out for the whole move, while the others get
// just the source row and move the value themselves.
inline void World::MoveColumnRow(IComponentPool& source, IComponentPool& destination, const RowMove& move) {
  if (source.copiesAsBytes)
    destination.rows->MoveBytesFrom(*source.rows, move.from, move.last, move.end);
  else
    source.MoveRowTo(move.from.row, destination);
}

// Brings the handle lists, the table entry and all columns to the new archetype in one go. Values
// of dropped components may stay parked; the hooks are left to the caller, because they must not
// run before the last column is done.
void World::MoveEntity(EntityData& data, EntityId id, Archetype* newArchetype) {
  Archetype* oldArchetype = data.archetype;
  // An entity without an archetype has no old row to vacate, so its handle is appended and each
  // column gets a default value at that same row.
  if (oldArchetype == nullptr) {
    const RowBlocks::Place end(newArchetype->entities.Count());
    newArchetype->entities.Add() = id;
    data.archetype = newArchetype;
    data.archetypeIdx = end.row;
    for (auto& pool : newArchetype->componentPools) AppendDefault(*pool, end);
    return;
  }
  // Every column of an archetype has the rows of its handle list: the places
  // this move touches are found once for all of them.
  const RowMove move = MoveRowInLists(data, id, *oldArchetype, *newArchetype);
  ForEachColumn(
      *oldArchetype, *newArchetype, [&](IComponentPool& pool) { pool.SwapAndRemove(move.from.row); },
      [&](IComponentPool& source, IComponentPool& destination) { MoveColumnRow(source, destination, move); },
      [&](IComponentPool& pool) { AppendDefault(pool, move.end); });
}

// Moves the entities in batch_, which must all sit in oldArchetype, or all have none when it is
// null. A single entity, or one without a source, gains nothing from going column by column and
// takes the plain path.
void World::MoveEntities(Archetype* oldArchetype, Archetype* newArchetype) {
  if (batch_.size() == 1 || oldArchetype == nullptr) {
    for (EntityId id : batch_) MoveEntity(entityDataList.At(id.idx), id, newArchetype);
    return;
  }
  // The handle lists first, then each column replays the same row moves: a
  // column's rows depend only on the rows it is given, in order.
  batchMoves_.clear();
  // Each move is computed on the lists the earlier ones left behind. With rows A, B, C and a batch
  // of A then C, A gives from 0, last 2; that puts C in row 0, so C gives from 0, last 1. Columns
  // must replay them in this order.
  for (EntityId id : batch_)
    batchMoves_.push_back(MoveRowInLists(entityDataList.At(id.idx), id, *oldArchetype, *newArchetype));
  ForEachColumn(
      *oldArchetype, *newArchetype,
      [&](IComponentPool& pool) {
        for (const RowMove& move : batchMoves_) pool.SwapAndRemove(move.from.row);
      },
      [&](IComponentPool& source, IComponentPool& destination) {
        for (const RowMove& move : batchMoves_) MoveColumnRow(source, destination, move);
      },
      [&](IComponentPool& pool) {
        for (const RowMove& move : batchMoves_) AppendDefault(pool, move.end);
      });
}

// Call it once for each archetype, when it is created: there is no check for duplicates, and a
// second call would list the archetype twice in the same query.
void World::UpdateQueries(Archetype* archetype) {
  for (const auto& query : queries)
    if (query->componentMask.IsCompatible(archetype->componentBitSet, archetype->tagBitSet))
      query->archetypes.push_back(archetype);
}

// Fills the gap with the last row, in the handle list and in each column alike, so rows stay dense
// and aligned. Data still names the old archetype and row afterwards, so both callers free the
// slot next.
void World::RemoveRow(EntityData& data) {
  Archetype& archetype = *data.archetype;
  const int row = data.archetypeIdx;
  const int last = archetype.entities.Count() - 1;
  const EntityId moved = archetype.entities.At(last);
  archetype.entities.At(row) = moved;
  for (auto& pool : archetype.componentPools) pool->SwapAndRemove(row);
  archetype.entities.RemoveLast();
  // When the removed row was the last, the moved handle is the entity's own and there is no other
  // entry to correct.
  if (row != last) entityDataList.At(moved.idx).archetypeIdx = row;
}

void World::DestroyEntity(EntityId id) {
  // A stale or repeated destroy is ignored rather than reported.
  if (!IsEntityAlive(id)) return;
  EntityData& data = entityDataList[id.idx];
  if (data.archetype != nullptr) {
    // Removing a row now would shift rows under the walk, so the entity stays alive until the
    // queue is applied.
    if (data.archetype->IsLocked()) {
      destroyedEntities.Add() = DestroyOperation{id};
      return;
    }
    RemoveRow(data);
  }
  // The slot is freed before the hooks run, so a reset hook already finds this entity dead.
  FreeSlot(id.idx);
  archetypeMap.pendingResets.Run();
}

// Expects the entity to be in its new archetype already. A value whose component a hook has since
// removed is skipped, and if the entity has died the remaining values are dropped.
void World::StoreValues(EntityId id, const std::vector<std::any>& values,
                        const std::vector<int>& componentIds) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    // An assign hook may change this entity; look its row up again for every value.
    if (!IsEntityAlive(id)) return;
    EntityData& data = entityDataList[id.idx];
    IComponentPool* pool =
        data.archetype != nullptr ? data.archetype->GetComponentPool(componentIds[i]) : nullptr;
    if (pool != nullptr) pool->SetNewComponent(data.archetypeIdx, values[i]);
  }
}

void World::AddComponents(EntityId id, const std::vector<std::any>& values) {
  std::vector<int> componentIds;
  componentIds.reserve(values.size());
  for (const std::any& value : values)
    componentIds.push_back(ComponentIdManager::GetComponentId(value.type()));
  AddComponentsAndTags(id, values, componentIds, {});
}

// Types are turned into ids before the entity is touched, so an unregistered tag type throws
// without having changed it.
void World::AddComponentsAndTags(EntityId id, const std::vector<std::any>& values,
                                 const std::vector<std::type_index>& tagTypes) {
  std::vector<int> componentIds;
  componentIds.reserve(values.size());
  for (const std::any& value : values)
    componentIds.push_back(ComponentIdManager::GetComponentId(value.type()));
  std::vector<int> tagIds;
  tagIds.reserve(tagTypes.size());
  for (const std::type_index& type : tagTypes) tagIds.push_back(TagIdManager::GetTagId(type));
  AddComponentsAndTags(id, values, componentIds, tagIds);
}

// All checks come before the first change, so a refused call leaves the entity as it was. Unlike
// the removals, this call is not queued under a lock but throws.
void World::AddComponentsAndTags(EntityId id, const std::vector<std::any>& values,
                                 const std::vector<int>& componentIds, const std::vector<int>& tagIds) {
  EntityData& data = Live(id, "AddComponentsAndTags", &NoName);
  if (values.size() != componentIds.size())
    throw EcsException("World.AddComponentsAndTags: " + std::to_string(values.size()) + " values but " +
                       std::to_string(componentIds.size()) + " component ids");
  if (IsLocked(data))
    throw EcsException("World.AddComponentsAndTags: entity " + std::to_string(id.idx) + "," +
                       std::to_string(id.generationId) + " is in an archetype that a walk holds");
  // Values and ids are matched by position, so value 0 must hold exactly the type of id 0.
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i].type() != ComponentIdManager::GetComponentType(componentIds[i]))
      throw EcsException("World.AddComponentsAndTags: value " + std::to_string(i) + " is not a " +
                         ComponentIdManager::GetComponentName(componentIds[i]));
  }
  BitSet components = ComponentSet(data);
  BitSet tags = TagSet(data);
  // Setting a bit that is already set changes nothing: a component the entity has keeps its
  // column, and StoreValues then assigns the new value to it.
  for (int componentId : componentIds) components.SetBit(componentId);
  for (int tagId : tagIds) tags.SetBit(tagId);
  bool created = false;
  Archetype* archetype = archetypeMap.GetArchetype(components, tags, created);
  // The row must exist before values are stored, since StoreValues looks up the column in the
  // entity's new archetype.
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
      // An empty value is what marks the operation as a removal when ApplyQueues reads it.
      operation.componentValue.reset();
      operation.componentId = componentId;
    }
    return;
  }
  BitSet components = ComponentSet(data);
  // Clearing a bit that is not set has no effect, so removing an absent component is no error.
  // Losing the last component leaves the entity in the archetype of the remaining sets, not
  // without an archetype.
  for (int componentId : componentIds) components.ClearBit(componentId);
  Reseat(id, components, TagSet(data));
  archetypeMap.pendingResets.Run();
}

void World::RemoveTags(EntityId id, const std::vector<std::type_index>& types) {
  EntityData& data = Live(id, "RemoveTags", &NoName);
  std::vector<int> tagIds;
  tagIds.reserve(types.size());
  for (const std::type_index& type : types) tagIds.push_back(TagIdManager::GetTagId(type));
  if (IsLocked(data)) {
    // The complement marks a removal and still works for tag 0, which a minus sign could not mark:
    // 0 becomes -1 and 5 becomes -6. ApplyQueues complements it again to get the id.
    for (int tagId : tagIds) delayedTagOperations.Add() = TagOperation{id, ~tagId};
    return;
  }
  BitSet tags = TagSet(data);
  for (int tagId : tagIds) tags.ClearBit(tagId);
  // The component set is unchanged, so no column drops a value and there are no reset hooks to
  // run.
  Reseat(id, ComponentSet(data), tags);
}

void World::UnlockComponentOperation() {
  if (componentOperationLockCounter <= 0)
    throw EcsException("World.UnlockComponentOperation: unlock without a matching lock");
  // The count is lowered even while queues are being applied, so a walk inside a hook stays
  // balanced, but only the outermost call goes on to the loop.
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

// Applies one round of queued work. Several changes to one entity are first folded into one final
// pair of sets, so it moves at most once in a round; values are stored after the moves, because
// their columns must exist first.
void World::ApplyQueues() {
  // Swapping leaves empty queues behind, so whatever a hook queues during this round lands there
  // and not in the lists being read.
  std::swap(destroyedEntities, applyingDestroyedEntities);
  std::swap(delayedComponentOperations, applyingComponentOperations);
  std::swap(delayedTagOperations, applyingTagOperations);
  // changedEntities below this index have had their pending change settled.
  int settled = 0;
  // Queued values below this index have been released by the pass that stores them.
  int released = 0;
  // Runs on a throw as well as on a normal return. It sees settled and released by reference, so
  // it starts from the progress made: it releases the values not yet stored and clears the change
  // indexes not yet settled, which would otherwise point into the emptied pendingChanges_ in the
  // next round.
  struct ClearOnExit {
    World& world;
    const int& settled;
    const int& released;
    ~ClearOnExit() {
      world.applyingDestroyedEntities.numberOfItems = 0;
      for (int i = released; i < world.applyingComponentOperations.numberOfItems; ++i)
        world.applyingComponentOperations[i].componentValue.reset();
      world.applyingComponentOperations.numberOfItems = 0;
      world.applyingTagOperations.numberOfItems = 0;
      for (int i = settled; i < world.changedEntities.numberOfItems; ++i)
        world.pendingChangeOf_[static_cast<std::size_t>(world.changedEntities[i].idx)] = -1;
      world.pendingChanges_.clear();
      world.pendingSets_.clear();
    }
  } clear{*this, settled, released};

  for (int i = 0; i < applyingDestroyedEntities.numberOfItems; ++i) {
    const EntityId id = applyingDestroyedEntities[i].entityId;
    // Skips an entity queued twice or already destroyed by a hook of an earlier one. Since
    // destructions go first, the same check below discards other changes queued for these
    // entities.
    if (!IsEntityAlive(id)) continue;
    EntityData& data = entityDataList[id.idx];
    if (data.archetype != nullptr) RemoveRow(data);
    FreeSlot(id.idx);
    archetypeMap.pendingResets.Run();
  }

  changedEntities.numberOfItems = 0;
  // Indexed by entity slot, with -1 for no pending change. It is sized after the destructions
  // because their hooks may have created entities and so added slots.
  if (pendingChangeOf_.size() < static_cast<std::size_t>(entityDataList.Count()))
    pendingChangeOf_.resize(static_cast<std::size_t>(entityDataList.Count()), -1);
  const int componentOperations = applyingComponentOperations.numberOfItems;
  // Operations are folded in queue order, so for the same component an add followed by a removal
  // ends without it, and a removal followed by an add ends with it.
  for (int i = 0; i < componentOperations; ++i) {
    const ComponentOperation& operation = applyingComponentOperations[i];
    if (!IsEntityAlive(operation.entityId)) continue;
    AddPending(
        operation.entityId,
        operation.componentValue.has_value() ? Archetype::AddComponentStep : Archetype::RemoveComponentStep,
        operation.componentId);
    // Added once per operation, so an entity with three changes appears three times; the move loop
    // skips the repeats.
    changedEntities.Add() = operation.entityId;
  }
  const int tagOperations = applyingTagOperations.numberOfItems;
  for (int i = 0; i < tagOperations; ++i) {
    const TagOperation& operation = applyingTagOperations[i];
    if (!IsEntityAlive(operation.entityId)) continue;
    if (operation.tagId >= 0)
      AddPending(operation.entityId, Archetype::AddTagStep, operation.tagId);
    else
      AddPending(operation.entityId, Archetype::RemoveTagStep, ~operation.tagId);
    changedEntities.Add() = operation.entityId;
  }

  // No user code runs from the first pending change to the last move: every
  // entity's row matches its archetype whenever a hook can look. A repeat of an
  // entity in changedEntities finds its change settled: the entity already sits
  // in the archetype of its final sets.
  // Consecutive entities that go from one archetype to the same other one move
  // as a batch, column by column.
  const int changed = changedEntities.numberOfItems;
  while (settled < changed) {
    const EntityId id = changedEntities[settled++];
    std::int32_t& pending = pendingChangeOf_[static_cast<std::size_t>(id.idx)];
    if (pending < 0) continue;
    EntityData& data = entityDataList.At(id.idx);
    bool created = false;
    Archetype* archetype = PendingTarget(data, pending, created);
    pending = -1;
    if (created) UpdateQueries(archetype);
    // Changes that cancel out, such as adding and then removing a component the entity lacked,
    // lead back to its own archetype and need no move.
    if (archetype == data.archetype) continue;
    Archetype* source = data.archetype;
    batch_.clear();
    batch_.push_back(id);
    // Extends the batch while source and target stay the same. With E1, E2, E1, E3, where the
    // first two go from X to Y and E3 starts in Z, E2 joins, the repeated E1 is passed over, and
    // E3 ends the batch.
    while (settled < changed) {
      const EntityId next = changedEntities[settled];
      std::int32_t& nextPending = pendingChangeOf_[static_cast<std::size_t>(next.idx)];
      if (nextPending >= 0) {
        const EntityData& nextData = entityDataList.At(next.idx);
        if (nextData.archetype != source) break;
        bool nextCreated = false;
        Archetype* nextArchetype = PendingTarget(nextData, nextPending, nextCreated);
        // Needed even if the batch ends here: when the outer loop asks again, the archetype exists
        // already, created stays false, and the queries would miss it.
        if (nextCreated) UpdateQueries(nextArchetype);
        if (nextArchetype != archetype) break;  // settled by the outer loop, which finds it again
        nextPending = -1;
        batch_.push_back(next);
      }
      ++settled;
    }
    MoveEntities(source, archetype);
  }
  pendingChanges_.clear();
  pendingSets_.clear();
  // With all rows in place the hooks may change or destroy any entity, which is why the next pass
  // checks and looks up everything afresh.
  archetypeMap.pendingResets.Run();

  // If storing a value throws, released still points at that operation, so ClearOnExit releases
  // its value and the ones after it.
  for (; released < componentOperations; ++released) {
    ComponentOperation& operation = applyingComponentOperations[released];
    if (!operation.componentValue.has_value()) continue;
    if (IsEntityAlive(operation.entityId)) {
      EntityData& data = entityDataList.At(operation.entityId.idx);
      IComponentPool* pool =
          data.archetype != nullptr ? data.archetype->GetComponentPool(operation.componentId) : nullptr;
      // A null column means the component was removed again, by a later operation or by a hook,
      // and the value is discarded. With several adds of one component, each value is stored in
      // turn and the last one stays.
      if (pool != nullptr) pool->SetNewComponent(data.archetypeIdx, operation.componentValue);
    }
    operation.componentValue.reset();
  }
  archetypeMap.pendingResets.Run();
}

// Keeps an entity's first change as a single step, which PendingTarget can resolve through
// StepFrom without building sets. Only a second change builds the sets: an entity with component 1
// that adds 2 and then removes 1 starts from {1}, replays the first step to {1, 2} and ends with
// {2}.
void World::AddPending(EntityId id, Archetype::Step step, int changeId) {
  std::int32_t& pending = pendingChangeOf_[static_cast<std::size_t>(id.idx)];
  if (pending < 0) {
    pending = static_cast<std::int32_t>(pendingChanges_.size());
    pendingChanges_.push_back({step, changeId, -1});
    return;
  }
  const EntityData& data = entityDataList.At(id.idx);
  PendingChange& change = pendingChanges_[static_cast<std::size_t>(pending)];
  if (change.sets < 0) {
    // The index is taken before the push, so it names the entry about to be added; from then on
    // the stored step is no longer used.
    change.sets = static_cast<int>(pendingSets_.size());
    pendingSets_.push_back({ComponentSet(data), TagSet(data)});
    ApplyStep(pendingSets_.back(), change.step, change.id);
  }
  ApplyStep(pendingSets_[static_cast<std::size_t>(change.sets)], step, changeId);
}

void World::ApplyStep(PendingSets& sets, Archetype::Step step, int id) {
  switch (step) {
    case Archetype::AddComponentStep:
      sets.components.SetBit(id);
      break;
    case Archetype::RemoveComponentStep:
      sets.components.ClearBit(id);
      break;
    case Archetype::AddTagStep:
      sets.tags.SetBit(id);
      break;
    case Archetype::RemoveTagStep:
      sets.tags.ClearBit(id);
      break;
  }
}

// Leaves the pending entry in place, so asking again gives the same archetype; only created can
// differ, being true for the call that made it.
Archetype* World::PendingTarget(const EntityData& data, std::int32_t pending, bool& created) {
  const PendingChange& change = pendingChanges_[static_cast<std::size_t>(pending)];
  if (change.sets < 0) return StepFrom(data.archetype, change.step, change.id, created);
  const PendingSets& sets = pendingSets_[static_cast<std::size_t>(change.sets)];
  return archetypeMap.GetArchetype(sets.components, sets.tags, created);
}

// Logs one error for each live entity that has neither components nor tags, whether it never got
// an archetype or lost everything later. It reports only and destroys nothing.
void World::CheckLeakedEntities() const {
  for (int i = 0; i < entityDataList.Count(); ++i) {
    const EntityData& data = entityDataList[i];
    if (data.generationId < 0) continue;
    if (data.archetype == nullptr ||
        (data.archetype->componentIds.empty() && data.archetype->tagBitSet.NumberOfSetBits() == 0))
      base::Log::error("Leaked Entity");
  }
}

// Walks the whole table, so the cost grows with the number of slots, not of live entities.
int World::GetNumberOfEntities() const {
  int n = 0;
  for (int i = 0; i < entityDataList.Count(); ++i)
    if (entityDataList[i].generationId >= 0) ++n;
  return n;
}

// ---- Entity

void Entity::ThrowNoWorld(const char* operation) const {
  throw EcsException(std::string("Entity.") + operation + ": entity " + std::to_string(id.idx) + "," +
                     std::to_string(id.generationId) + " has no world (a null or default handle)");
}

void Entity::AddComponents(const std::vector<std::any>& values) const {
  CheckedWorld("AddComponents").AddComponents(id, values);
}
void Entity::RemoveComponents(const std::vector<std::type_index>& types) const {
  CheckedWorld("RemoveComponents").RemoveComponents(id, types);
}
void Entity::AddTags(const std::vector<std::type_index>& types) const {
  CheckedWorld("AddTags").AddTags(id, types);
}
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

// Does nothing on a handle without a world, where the changing methods above go through
// CheckedWorld.
void Entity::Destroy() const {
  if (world != nullptr) world->DestroyEntity(id);
}

bool Entity::IsAlive() const { return world != nullptr && world->IsEntityAlive(id); }

// Gives a text for handles without a world and for dead ones too. A live entity named Door in slot
// 3, generation 1, gives "Door 3,1", and without a name "Entity 3,1".
std::string Entity::ToString() const {
  const std::string pair = std::to_string(id.idx) + "," + std::to_string(id.generationId);
  if (world == nullptr) return IsNull() ? "Entity.Null" : "Entity - Undefined";
  // The order matters: a dead handle must not reach the component lookup, and DebugNameComp may
  // not be registered in this program.
  if (IsAlive() && ComponentIdManager::IsRegistered<DebugNameComp>() &&
      world->HasComponent<DebugNameComp>(id))
    return world->GetComponent<DebugNameComp>(id).name + " " + pair;
  return "Entity " + pair;
}

// The name is an ordinary component, so naming an entity for the first time moves it to another
// archetype.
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
