/*
 * Creates payout coins at the places where the building broke and gives each its value. The payout
 * variant builds on the plain one and adds a sound, limited by a timer in the controller component
 * so that not every coin plays it.
 */
#include "game/level_end/detail/spawn_coin.hpp"

#include "base/random.hpp"
#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/d_time.hpp"
#include "game/collectibles/manual_collectible_comp.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/math/quaternion.hpp"

namespace TheGame::Scripts::detail {

Nuvak::Ecs::Entity SpawnCoin(Nuvak::Ecs::World& world, const plat::GameObject& coinTemplate,
                             const Controller::Components::ControllerComp& c,
                             const plat::DemolitionConnectivity& building, std::int32_t value) {
  // The building's own position serves when no fragment broke or the drawn one no longer exists.
  plat::Vector3 position = building.transform().position();
  if (!c.brokenShards.empty()) {
    const auto count = static_cast<std::int32_t>(c.brokenShards.size());
    if (const plat::Transform* shard =
            c.brokenShards[static_cast<std::size_t>(base::Random::range(0, count))].get())
      position = shard->position();
  }
  const Nuvak::Ecs::Entity coin = Nuvak::NuvakEcsYondraIntegration::GameObjectEntity::CreateEntity(
      world, coinTemplate, position, plat::Quaternion::identity());
  // A template without a GameObjectEntity was logged and made nothing.
  if (coin.IsNull()) return coin;
  ManualCollectibleComp collectible;
  collectible.value = value;
  coin.AddComponent(collectible);
  return coin;
}

// Each call feeds the timer one deltaTime, so two calls in a frame advance it twice. The coin is
// spawned whether or not the timer has run out.
void SpawnPayoutCoin(Nuvak::Ecs::World& world, const plat::GameObject& coinTemplate,
                     Controller::Components::ControllerComp& c,
                     const plat::DemolitionConnectivity& building) {
  const Nuvak::Ecs::Entity coin = SpawnCoin(world, coinTemplate, c, building, c.coinValue);
  if (!c.coinSoundTimer.Update(Nuvak::Ecs::DTime::deltaTime)) return;
  if (!coin.IsNull())
    if (auto* audio = Nuvak::NuvakEcsYondraIntegration::EntityExtensions::GetGameObject(coin)
                          .getComponent<plat::AudioSource>())
      audio->play();
  // Restarts even when the coin was null or had no audio source, so the next sound waits a full
  // interval.
  c.coinSoundTimer.Restart();
}

}  // namespace TheGame::Scripts::detail
