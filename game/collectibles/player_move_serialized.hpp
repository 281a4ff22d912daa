#pragma once

#include <any>

#include "bridge/authoring/serialized_component.hpp"
#include "game/collectibles/player_move_comp.hpp"

namespace NuvakGame::Collectibles {

/// The sample player; its speed is authored as playerSpeed.
class PlayerMoveSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<PlayerMoveComp> {
 public:
  PlayerMoveSerialized() = default;
  PlayerMoveSerialized(const PlayerMoveSerialized&) = default;

  float playerSpeed = 10.0f;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("playerSpeed", playerSpeed);
  }

  /// The authored speed is the component's (the editor copies it on every edit).
  std::any GetComponentData(Nuvak::Ecs::World& world) override {
    component.speed = playerSpeed;
    return SerializedComponent::GetComponentData(world);
  }
};

}  // namespace NuvakGame::Collectibles
