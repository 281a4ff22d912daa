#pragma once
// Coins and the currency counter, in every state (nothing at all in a level
// whose settings disable coins).
//
// Each frame the coin target is taken anew: the world origin, or the last UI
// target projected 20 units in front of the main camera, or the last world
// target, which wins. A placed coin starts its flight when something enters
// its trigger (and loses its trigger); a level-end coin as soon as it exists.
// A flight lasts 0.75 s on a cubic Bezier curve from the start through a
// control point bulging up to max(5, a quarter of the distance) away, never
// below the straight line's midpoint, to the target less the coin's rotated
// pivot; the curve parameter is time squared. A level-end coin grows from
// nothing to 1.75 times its size on the way. On arrival the coin's value is
// added to the level's collected coins and the coin is destroyed.
//
// The counter shows saved currency plus collected coins; each change of that
// total restarts its pulse, which jumps to 1.25 times the size and eases back.

#include "bridge/components/transform_comp.hpp"
#include "bridge/physics/trigger_entered_event_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/i_component.hpp"
#include "ecs/system.hpp"
#include "foundation/timers/timer.hpp"
#include "game/collectibles/collectible_canvas_target_tag.hpp"
#include "game/collectibles/collectible_comp.hpp"
#include "game/collectibles/collectible_target_tag.hpp"
#include "game/collectibles/collectible_ui_comp.hpp"
#include "game/collectibles/manual_collectible_comp.hpp"
#include "game/level/level_settings.hpp"
#include "game/level/level_state.hpp"
#include "platform/math/vector3.hpp"

namespace TheGame::Scripts {

class CollectibleSystem : public Nuvak::Ecs::System {
 public:
  /// A coin in flight.
  struct CollectedComp : Nuvak::Ecs::IComponent {
    /// World position when the flight started.
    plat::Vector3 startPos;
    /// The randomised control point.
    plat::Vector3 midPos;
    NuvakLib::Utils::Timer timer;
  };

  static constexpr float DistanceToCamera = 20.0f;
  static constexpr float FlyDuration = 0.75f;
  static constexpr float HitScale = 1.25f;
  /// A level-end coin's scale on arrival.
  static constexpr float ManualCoinScale = 1.75f;
  /// The smallest bulge of a flight.
  static constexpr float MinSpread = 5.0f;

  using TransformComp = Nuvak::NuvakEcsYondraIntegration::TransformComp;
  using TriggerEnteredEventComp =
      Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::TriggerEnteredEventComp;

  Nuvak::Ecs::Filter<CollectibleComp, TransformComp, TriggerEnteredEventComp> triggeredCollectibleFilter;
  Nuvak::Ecs::Filter<ManualCollectibleComp, TransformComp> manualCollectibleFilter =
      Nuvak::Ecs::Filter<ManualCollectibleComp, TransformComp>().Exclude<CollectedComp>();
  Nuvak::Ecs::Filter<CollectibleComp, TransformComp, CollectedComp> collectedFilter;
  Nuvak::Ecs::Filter<ManualCollectibleComp, TransformComp, CollectedComp> manualCollectedFilter;
  Nuvak::Ecs::Filter<TransformComp> collectibleCanvasTargetFilter =
      Nuvak::Ecs::Filter<TransformComp>().Tag<CollectibleCanvasTargetTag>();
  Nuvak::Ecs::Filter<TransformComp> collectibleTargetFilter =
      Nuvak::Ecs::Filter<TransformComp>().Tag<CollectibleTargetTag>();
  Nuvak::Ecs::Filter<CollectibleUIComp> collectibleUIFilter;
  LevelState* levelState = nullptr;
  LevelSettings* levelSettings = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("triggeredCollectibleFilter", triggeredCollectibleFilter);
    v("manualCollectibleFilter", manualCollectibleFilter);
    v("collectedFilter", collectedFilter);
    v("manualCollectedFilter", manualCollectedFilter);
    v("collectibleCanvasTargetFilter", collectibleCanvasTargetFilter);
    v("collectibleTargetFilter", collectibleTargetFilter);
    v("collectibleUIFilter", collectibleUIFilter);
    v("levelState", levelState);
    v("levelSettings", levelSettings);
  }

  void Awake() override;
  void Update() override;

 private:
  plat::Vector3 Target();
  /// Adds the coin's CollectedComp.
  static void StartFlight(Nuvak::Ecs::Entity coin, const plat::Transform& transform, plat::Vector3 target);
  /// Moves the coin one step along its curve; true on arrival. Returns the eased time in `s`.
  static bool Advance(plat::Transform& transform, plat::Vector3 pivotLocalPos, CollectedComp& flight,
                      plat::Vector3 target, float& s);
  void UpdateCounter(CollectibleUIComp& counter) const;
};

}  // namespace TheGame::Scripts
