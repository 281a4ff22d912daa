#pragma once
// Links one scene object (or object template) to one entity.
//
// Set-up gives the entity, in one structural change, a TransformComp first, then
// the value of every authoring component (SerializedComponent<>) on the object
// whose `add` is set, in their order on the object, and a tag per SerializedTag;
// then it runs every SerializedAction on the object, in order.
//
// The component and tag ids of that change (PrefabData) are worked out once per
// scene object or template and shared: a clone of a template is set up from the
// template's data. A copy made by instantiate starts unbound (zero entity, no
// pool, no data of its own).
//
// The creation operations make entities at run time. A template operation clones
// the template (or takes a pooled view of it) and sets the copy up exactly as a
// scene object, always from the template's own set-up data. A template without a
// GameObjectEntity (on its root; anywhere for the recursive forms) is logged and
// creates nothing: the result is Entity::Null or empty.

#include <any>
#include <memory>
#include <vector>

#include "ecs/entity.hpp"
#include "ecs/world.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/script.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

class GameObjectEntityPool;

class GameObjectEntity : public plat::Script {
 public:
  /// The set-up data of one object or template.
  class PrefabData {
   public:
    /// Scratch for the values of one set-up, parallel to componentIds; it keeps the
    /// values of the last set-up until the next.
    std::vector<std::any> componentBuffer;
    /// TransformComp's id, then the id of each kept authoring component, in object order.
    std::vector<int> componentIds;
    /// The id of each SerializedTag on the object, in object order.
    std::vector<int> tagIds;
  };

  GameObjectEntity() = default;
  GameObjectEntity(const GameObjectEntity& other) : plat::Script(other) {}

  /// Binds this object to e and gives e its components, tags and actions. When the
  /// object's kept authoring components or tags no longer match the data (a template
  /// changed after first use), that is logged and the object's own data is used.
  void SetupEntity(Nuvak::Ecs::World& world, Nuvak::Ecs::Entity e, PrefabData& cachedPrefabData);
  /// The same with GetPrefabData(*this).
  void SetupEntity(Nuvak::Ecs::World& world, Nuvak::Ecs::Entity e);

  /// The component's data, built first when it has none.
  static PrefabData& GetPrefabData(GameObjectEntity& prefabGameObjectEntity);
  /// The data of the GameObjectEntity on the template's root object; null (logged) when it has none.
  static PrefabData* GetPrefabData(const plat::GameObject& prefab);

  /// Builds and stores the data from the object's current authoring components.
  void FillPrefabData();

  /// A new entity bound to a new empty object (TransformComp only; no authoring is read).
  static Nuvak::Ecs::Entity CreateEntity(Nuvak::Ecs::World& world);
  /// A new entity set up from a clone of the template (at the template's pose, or the given one).
  static Nuvak::Ecs::Entity CreateEntity(Nuvak::Ecs::World& world, const plat::GameObject& prefab);
  static Nuvak::Ecs::Entity CreateEntity(Nuvak::Ecs::World& world, const plat::GameObject& prefab,
                                         plat::Vector3 pos, plat::Quaternion rot);
  /// The caller's entity set up from a clone of the template.
  static void CreateEntity(Nuvak::Ecs::World& world, Nuvak::Ecs::Entity entity,
                           const plat::GameObject& prefab);
  static Nuvak::Ecs::Entity CreateEntity(Nuvak::Ecs::World& world, Nuvak::Ecs::Entity entity,
                                         const plat::GameObject& prefab, plat::Vector3 pos,
                                         plat::Quaternion rot);
  /// A new entity set up from a view of the template's pool (PoolManager), placed
  /// (when a pose is given) and then activated.
  static Nuvak::Ecs::Entity CreateEntityPooled(Nuvak::Ecs::World& world, const plat::GameObject& prefab);
  static Nuvak::Ecs::Entity CreateEntityPooled(Nuvak::Ecs::World& world, const plat::GameObject& prefab,
                                               plat::Vector3 pos, plat::Quaternion rot);
  /// One entity per GameObjectEntity of one clone of the template, depth-first (active
  /// objects only): all are created before any is set up, each from the data of its
  /// counterpart in the template; every entity after the first goes with the first
  /// (DestroyTogetherComp).
  static std::vector<Nuvak::Ecs::Entity> CreateEntitiesRecursive(Nuvak::Ecs::World& world,
                                                                 const plat::GameObject& prefab);
  /// The first entity of CreateEntitiesRecursive.
  static Nuvak::Ecs::Entity CreateEntityRecursive(Nuvak::Ecs::World& world, const plat::GameObject& prefab);
  /// The same with the first entity's object at the pose before any set-up runs.
  static Nuvak::Ecs::Entity CreateEntityRecursive(Nuvak::Ecs::World& world, const plat::GameObject& prefab,
                                                  plat::Vector3 pos, plat::Quaternion rot);
  /// A new entity bound to an existing object through a new GameObjectEntity (added
  /// even when it has one); TransformComp only, no authoring is read.
  static Nuvak::Ecs::Entity BindGameObjectToEntity(Nuvak::Ecs::World& world, plat::GameObject& gameObject);

  /// The bound entity: Entity::Null once given back to a pool, the zero handle when never bound.
  Nuvak::Ecs::Entity entity;
  /// The pool this object is a view of; empty for objects that are not pooled.
  std::weak_ptr<GameObjectEntityPool> owner;
  std::shared_ptr<PrefabData> prefabData;

 private:
  PrefabData BuildPrefabData() const;
  /// Whether the object's current authoring components and tags are those of the data.
  bool Matches(const PrefabData& data) const;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
