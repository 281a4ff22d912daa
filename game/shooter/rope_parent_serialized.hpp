/*
 * Authors a hook's RopeParentComp and turns the authored reference to its rope object into the
 * entity handle that the component stores.
 */
#pragma once

#include <any>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/authoring/serialized_component.hpp"
#include "game/shooter/rope_parent_comp.hpp"

namespace TheGame::Scripts {

/// Authors a hook; its rope child is named by its GameObjectEntity.
class RopeParentSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<RopeParentComp> {
 public:
  RopeParentSerialized() = default;
  RopeParentSerialized(const RopeParentSerialized&) = default;

  // Visited here because RopeParentComp's own fields leave its verletEntity out.
  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> verletEntity;

  template <class V>
  void fields(V& v) {
    SerializedComponent::fields(v);
    v("verletEntity", verletEntity);
  }

  std::any GetComponentData(Nuvak::Ecs::World& world) override {
    // The handle is copied at this moment, so the rope object's entity must exist by now. Without
    // a reference the hook gets the null entity.
    component.verletEntity = verletEntity ? verletEntity->entity : Nuvak::Ecs::Entity::Null;
    return SerializedComponent::GetComponentData(world);
  }
};

}  // namespace TheGame::Scripts
