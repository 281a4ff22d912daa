#pragma once
// The result, in every state. The first frame in Game reports the level start
// (once per level scene). The first result event of the level wins, a complete
// event before a failed one of the same dispatch: a win unlocks the next level
// and saves; either is reported with the controller's percentage, moves the
// level to LevelCompleted or LevelFailed, and opens its popup after the
// event's delay. A failed popup after more than two losses in a row shows its
// level-skip button, when the popup has one. Later events are ignored.

#include <cstdint>

#include "base/enumerator.hpp"
#include "ecs/entity.hpp"
#include "ecs/system.hpp"
#include "shell/levels/prefab_references.hpp"

namespace TheGame::Scripts {

class LevelEndSystem : public Nuvak::Ecs::System {
 public:
  /// Losses in a row beyond which the failed popup offers the level skip.
  static constexpr std::int32_t SkipOfferFailCount = 2;

  PrefabReferences* prefabReferences = nullptr;
  /// A result has been handled.
  bool levelCompleted = false;
  bool sendLevelStart = true;
  /// The entity of the scene's ControllerSerialized object; null when the scene has none.
  Nuvak::Ecs::Entity controllerEntity = Nuvak::Ecs::Entity::Null;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("prefabReferences", prefabReferences); }

  void Awake() override;
  void Update() override;

  base::Enumerator LevelComplete(float delay);
  base::Enumerator LevelFailed(float delay, std::int32_t failCount);

 private:
  float Percentage() const;
};

}  // namespace TheGame::Scripts
