#pragma once
// The collectibles sample's player (not part of the game's levels): every
// entity with a PlayerMoveComp moves forward at its speed per second of engine
// frame time, veering left while A is held or right while D is held (D wins).

#include "bridge/components/transform_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/collectibles/player_move_comp.hpp"

namespace NuvakGame::Collectibles {

class PlayerSimpleMoveSystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<Nuvak::NuvakEcsYondraIntegration::TransformComp, PlayerMoveComp> playerFilter;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("playerFilter", playerFilter); }

  void Update() override;
};

}  // namespace NuvakGame::Collectibles
