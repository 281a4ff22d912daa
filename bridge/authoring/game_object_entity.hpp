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

#include <any>
#include <memory>
#include <vector>

#include "ecs/entity.hpp"
#include "ecs/world.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/script.hpp"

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

  /// The bound entity: Entity::Null once given back to a pool, the zero handle when never bound.
  Nuvak::Ecs::Entity entity;
  /// The pool this object is a view of; empty for objects that are not pooled.
  std::weak_ptr<GameObjectEntityPool> owner;
  std::shared_ptr<PrefabData> prefabData;

 private:
  /// Whether the object's current authoring components and tags are those of the data.
  bool Matches(const PrefabData& data) const;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
