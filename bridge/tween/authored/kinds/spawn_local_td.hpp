#pragma once

#include "bridge/tween/authored/tween_data.hpp"
#include "ecs/entity.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::Tween {

/// A callback step that creates an entity from the template `entityPrefab`, at
/// `localPos` and `localRotation` (Euler degrees) in the entity's object's frame.
class SpawnLocalTD : public TweenDataKind<SpawnLocalTD> {
 public:
  static constexpr std::string_view kName = "SpawnLocalTD";

  std::shared_ptr<ITween> GetTween(plat::Vector3 currentPos, plat::Vector3 currentScale,
                                   plat::Quaternion currentRot) override;
  /// Creates the entity in the entity's world; a template that is gone is logged.
  void Spawn(Nuvak::Ecs::Entity entity) const;

  template <class V>
  void fields(V& v) {
    v("duration", duration);
    v("entityPrefab", entityPrefab);
    v("localPos", localPos);
    v("localRotation", localRotation);
  }

  plat::Ref<plat::GameObject> entityPrefab;
  plat::Vector3 localPos;
  plat::Vector3 localRotation;
};

}  // namespace Nuvak::Tween
