#pragma once

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/authoring/serialized_component.hpp"
#include "bridge/components/destroy_together_comp.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// The entity goes together with another object's entity, read at set-up (when
/// every scene entity already exists). Without that object it holds Entity::Null
/// (logged), so it goes at the next check.
class DestroyTogetherSerialized : public SerializedComponent<DestroyTogetherComp> {
 public:
  plat::Ref<GameObjectEntity> gameObjectEntity;

  std::any GetComponentData(Nuvak::Ecs::World& world) override;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("gameObjectEntity", gameObjectEntity);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
