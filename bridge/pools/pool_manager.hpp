#pragma once
// The template pools of the current scene, one per template object (keyed by its
// instance id, so two templates never share a pool, whatever their names). A
// scene-bound singleton: created on a new object on first use, gone with its
// scene together with its pools, their containers and views.

#include <memory>
#include <unordered_map>

#include "bridge/pools/game_object_entity_pool.hpp"
#include "foundation/singletons/yondra_singleton.hpp"
#include "platform/core/game_object.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

class PoolManager : public NuvakLib::Core::YondraSingleton<PoolManager> {
 public:
  static NuvakLib::Core::YondraSingletonAttribute SingletonAttribute() {
    return {Type::CreateOnNewGameObject, true, ""};
  }

  PoolManager() = default;
  /// A copy starts without pools.
  PoolManager(const PoolManager& other) : YondraSingleton(other) {}

  /// The template's pool, created on first use.
  GameObjectEntityPool& GetPool(const plat::GameObject& prefab);
  /// A new pool with its container "POOL - <template name>" at the origin; the
  /// container of a UI template is a screen-space overlay canvas scaled with the
  /// screen (1920 x 1080, halfway between width and height).
  std::shared_ptr<GameObjectEntityPool> CreatePool(const plat::GameObject& prefab);

  std::unordered_map<int, std::shared_ptr<GameObjectEntityPool>> poolMap;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
