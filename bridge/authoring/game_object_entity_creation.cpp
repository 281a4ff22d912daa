// The creation operations of GameObjectEntity: entities from templates, pools
// and existing objects.

#include <algorithm>

#include "base/log.hpp"
#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/components/destroy_together_comp.hpp"
#include "bridge/components/transform_comp.hpp"
#include "bridge/pools/game_object_entity_pool.hpp"
#include "bridge/pools/pool_manager.hpp"
#include "platform/core/instantiate.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

using Nuvak::Ecs::Entity;
using Nuvak::Ecs::World;

namespace {

// The template's own GameObjectEntity, whose data every copy is set up from.
GameObjectEntity* sourceOf(const plat::GameObject& prefab, const char* operation) {
  // Looks on the template's root object only; the recursive operations search the children
  // themselves.
  GameObjectEntity* source = prefab.getComponent<GameObjectEntity>();
  if (source == nullptr)
    base::Log::error(std::string("GameObjectEntity.") + operation + ": " + prefab.toString() +
                     " has no GameObjectEntity; nothing is created");
  return source;
}

// Uses the source's data because a copied GameObjectEntity starts without any; asking the clone
// would rebuild the ids for every copy. The clone must have the component on its root, which the
// callers ensure by checking the template with sourceOf first.
void setUpClone(World& world, Entity e, plat::GameObject& clone, GameObjectEntity& source) {
  clone.getComponent<GameObjectEntity>()->SetupEntity(world, e, GameObjectEntity::GetPrefabData(source));
}

}  // namespace

// Bypasses SetupEntity and adds the one component directly, so authoring components, tags and
// actions on the object have no effect here.
Entity GameObjectEntity::BindGameObjectToEntity(World& world, plat::GameObject& gameObject) {
  const Entity e = world.NewEntity();
  GameObjectEntity& bound = gameObject.addComponent<GameObjectEntity>();
  bound.entity = e;
  TransformComp transformComp;
  transformComp.transform = gameObject.transform();
  // Refers to the component just added, which matters when the object already had another
  // GameObjectEntity.
  transformComp.gameObjectEntity = bound;
  world.AddComponent(e.id, transformComp);
  return e;
}

Entity GameObjectEntity::CreateEntity(World& world) {
  return BindGameObjectToEntity(world, plat::GameObject::create());
}

Entity GameObjectEntity::CreateEntity(World& world, const plat::GameObject& prefab) {
  GameObjectEntity* source = sourceOf(prefab, "CreateEntity");
  // Checked before NewEntity, so a template that cannot be used leaves no stray entity in the
  // world.
  if (source == nullptr) return Entity::Null;
  const Entity e = world.NewEntity();
  setUpClone(world, e, plat::instantiate(prefab), *source);
  return e;
}

Entity GameObjectEntity::CreateEntity(World& world, const plat::GameObject& prefab, plat::Vector3 pos,
                                      plat::Quaternion rot) {
  GameObjectEntity* source = sourceOf(prefab, "CreateEntity");
  if (source == nullptr) return Entity::Null;
  const Entity e = world.NewEntity();
  // The clone is made at the pose, so values that authoring components read from its transform
  // during set-up are already the final ones.
  setUpClone(world, e, plat::instantiate(prefab, pos, rot), *source);
  return e;
}

// On failure the caller's entity is left untouched and only the log tells of it; the overload with
// a pose reports the same case by its result.
void GameObjectEntity::CreateEntity(World& world, Entity entity, const plat::GameObject& prefab) {
  GameObjectEntity* source = sourceOf(prefab, "CreateEntity");
  if (source == nullptr) return;
  setUpClone(world, entity, plat::instantiate(prefab), *source);
}

Entity GameObjectEntity::CreateEntity(World& world, Entity entity, const plat::GameObject& prefab,
                                      plat::Vector3 pos, plat::Quaternion rot) {
  GameObjectEntity* source = sourceOf(prefab, "CreateEntity");
  // Null means that nothing was set up; the entity passed in still exists and remains the caller's
  // to deal with.
  if (source == nullptr) return Entity::Null;
  setUpClone(world, entity, plat::instantiate(prefab, pos, rot), *source);
  return entity;
}

namespace {

// pos and rot are given together or both null: only pos is tested before both are dereferenced.
// Null keeps whatever pose the view has.
Entity createPooled(World& world, const plat::GameObject& prefab, const plat::Vector3* pos,
                    const plat::Quaternion* rot) {
  GameObjectEntity* source = sourceOf(prefab, "CreateEntityPooled");
  if (source == nullptr) return Entity::Null;
  const Entity e = world.NewEntity();
  PoolManager* pools = PoolManager::Instance();
  GameObjectEntity* view = pools != nullptr ? pools->GetPool(prefab).GetView() : nullptr;
  if (view == nullptr) {
    // The entity was made before the view was requested, so without a pool manager or a view it
    // has to be removed again.
    world.DestroyEntity(e.id);
    return Entity::Null;
  }
  // Placed before activation, so code that runs when the object becomes active sees the new pose
  // and not the one from its previous use.
  if (pos != nullptr) view->transform().setPositionAndRotation(*pos, *rot);
  view->gameObject().setActive(true);
  view->SetupEntity(world, e, GameObjectEntity::GetPrefabData(*source));
  return e;
}

}  // namespace

Entity GameObjectEntity::CreateEntityPooled(World& world, const plat::GameObject& prefab) {
  return createPooled(world, prefab, nullptr, nullptr);
}

Entity GameObjectEntity::CreateEntityPooled(World& world, const plat::GameObject& prefab, plat::Vector3 pos,
                                            plat::Quaternion rot) {
  return createPooled(world, prefab, &pos, &rot);
}

namespace {

// With a pose, the object of the first entity is placed before any set-up runs:
// the clone is made there when that object is the template's root.
std::vector<Entity> createRecursive(World& world, const plat::GameObject& prefab, const plat::Vector3* pos,
                                    const plat::Quaternion* rot) {
  // The same search is run on the template and on the clone, and the two lists are paired by
  // index: copies[j] is set up from the data of sources[j].
  const std::vector<GameObjectEntity*> sources = prefab.getComponentsInChildren<GameObjectEntity>();
  if (sources.empty()) {
    base::Log::error("GameObjectEntity.CreateEntitiesRecursive: " + prefab.toString() +
                     " holds no GameObjectEntity; nothing is created");
    return {};
  }
  // The pose belongs to the first entity's object, which may be a child. If the root has no
  // GameObjectEntity, the clone is made at the template's pose and only that child is moved
  // afterwards.
  const bool placeRoot = pos != nullptr && &sources[0]->gameObject() == &prefab;
  plat::GameObject& clone = placeRoot ? plat::instantiate(prefab, *pos, *rot) : plat::instantiate(prefab);
  std::vector<GameObjectEntity*> copies = clone.getComponentsInChildren<GameObjectEntity>();
  if (copies.size() != sources.size()) {
    // Only when a script of the clone changed its hierarchy while waking.
    base::Log::error("GameObjectEntity.CreateEntitiesRecursive: the clone of " + prefab.toString() +
                     " holds " + std::to_string(copies.size()) +
                     " GameObjectEntity components, the template " + std::to_string(sources.size()) +
                     "; the first ones are paired");
    // With 3 in the template and 4 in the clone, the fourth gets no entity; with 2 in the clone,
    // the template's third is left out. Either way both lists can be indexed up to copies.size().
    copies.resize(std::min(copies.size(), sources.size()));
  }
  if (pos != nullptr && !placeRoot) copies[0]->transform().setPositionAndRotation(*pos, *rot);

  std::vector<Entity> entities(copies.size());
  // Every copy is bound before the first set-up because authoring may read a sibling's entity:
  // DestroyTogetherSerialized copies the handle at set-up and would otherwise take an unbound one.
  for (std::size_t j = 0; j < copies.size(); ++j) {
    entities[j] = world.NewEntity();
    copies[j]->entity = entities[j];
  }
  for (std::size_t j = 0; j < copies.size(); ++j)
    copies[j]->SetupEntity(world, entities[j], GameObjectEntity::GetPrefabData(*sources[j]));
  // Starts at 1 so that the first entity does not depend on itself. With three entities, the
  // second and third both point at the first, not at each other.
  for (std::size_t j = 1; j < entities.size(); ++j) {
    DestroyTogetherComp together;
    together.entity = entities[0];
    world.AddComponent(entities[j].id, together);
  }
  return entities;
}

}  // namespace

std::vector<Entity> GameObjectEntity::CreateEntitiesRecursive(World& world, const plat::GameObject& prefab) {
  return createRecursive(world, prefab, nullptr, nullptr);
}

// The other entities exist too, though only the first is returned; they are tied to it by their
// DestroyTogetherComp.
Entity GameObjectEntity::CreateEntityRecursive(World& world, const plat::GameObject& prefab) {
  const std::vector<Entity> entities = createRecursive(world, prefab, nullptr, nullptr);
  return entities.empty() ? Entity::Null : entities[0];
}

Entity GameObjectEntity::CreateEntityRecursive(World& world, const plat::GameObject& prefab,
                                               plat::Vector3 pos, plat::Quaternion rot) {
  const std::vector<Entity> entities = createRecursive(world, prefab, &pos, &rot);
  return entities.empty() ? Entity::Null : entities[0];
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
