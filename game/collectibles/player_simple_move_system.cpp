/*
 * Moves the sample player by building one direction from the held keys and applying it to the
 * entities of the filter.
 */
#include "game/collectibles/player_simple_move_system.hpp"

#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/math/vector3.hpp"

namespace NuvakGame::Collectibles {

void PlayerSimpleMoveSystem::Update() {
  plat::Vector3 direction = plat::Vector3::forward();
  if (plat::Input::getKey(plat::KeyCode::D))
    direction += plat::Vector3::right();
  else if (plat::Input::getKey(plat::KeyCode::A))
    direction += plat::Vector3::left();
  // Forward plus right has a length of about 1.414, so without this a veering player would move
  // about 41% faster.
  direction = direction.normalized();
  const float deltaTime = plat::Time::deltaTime();
  playerFilter.ForEach(
      [direction, deltaTime](Nuvak::NuvakEcsYondraIntegration::TransformComp& t, PlayerMoveComp& move) {
        t.transform->setPosition(t.transform->position() + direction * move.speed * deltaTime);
      });
}

}  // namespace NuvakGame::Collectibles
