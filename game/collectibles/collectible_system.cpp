/*
 * Flies coins to a shared target and keeps the currency counter in step. Within a frame the target
 * is found first, then new flights start, flights advance and arrivals add to levelState, and the
 * counter is refreshed last, so it shows that frame's arrivals. CollectedComp marks a coin in
 * flight and holds its curve and timer.
 */
#include "game/collectibles/collectible_system.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridge/physics/trigger_comp.hpp"
#include "ecs/d_time.hpp"
#include "foundation/easing/easing.hpp"
#include "foundation/extensions/camera_extensions.hpp"
#include "foundation/paths/bezier_math.hpp"
#include "platform/core/random.hpp"
#include "platform/math/mathf.hpp"
#include "platform/render/camera.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts {

using Nuvak::Ecs::Entity;
using plat::Vector3;
using TriggerComp = Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::TriggerComp;
namespace Easing = Nuvak::Tween::Easing;

void CollectibleSystem::Awake() {
  collectibleUIFilter.ForEach([this](CollectibleUIComp& counter) {
    counter.scaleEffectTimer = NuvakLib::Utils::Timer(counter.scaleEffectDuration);
    // A completed timer keeps the counter from pulsing when the level opens; only a later change
    // of the total restarts it.
    counter.scaleEffectTimer.ForceComplete();
    counter.nCurrentCollected = PlayerData::Currency() + levelState->nCollectedCurrency;
    counter.collectibleText->setText(std::to_string(counter.nCurrentCollected));
  });
}

void CollectibleSystem::Update() {
  if (levelSettings->disableCoin) return;
  const Vector3 target = Target();

  triggeredCollectibleFilter.ForEach(
      [target](Entity e, CollectibleComp&, TransformComp& t, TriggerEnteredEventComp&) {
        // Without its trigger the coin cannot be entered again, which would restart the flight
        // from wherever it had got to.
        if (e.HasComponent<TriggerComp>()) e.RemoveComponent<TriggerComp>();
        StartFlight(e, *t.transform, target);
      });
  // These coins need no trigger; the filter excludes CollectedComp, so each one starts only once.
  manualCollectibleFilter.ForEach(
      [target](Entity e, ManualCollectibleComp&, TransformComp& t) { StartFlight(e, *t.transform, target); });

  collectedFilter.ForEach(
      [this, target](Entity e, CollectibleComp& coin, TransformComp& t, CollectedComp& flight) {
        float s = 0.0f;
        if (!Advance(*t.transform, coin.pivotLocalPos, flight, target, s)) return;
        levelState->nCollectedCurrency += coin.value;
        e.Destroy();
      });
  manualCollectedFilter.ForEach(
      [this, target](Entity e, ManualCollectibleComp& coin, TransformComp& t, CollectedComp& flight) {
        float s = 0.0f;
        const bool arrived = Advance(*t.transform, coin.pivotLocalPos, flight, target, s);
        // Scaled before the arrival check, so the last step is sized too. Halfway through the time
        // s is 0.25, which gives a scale of 0.4375.
        t.transform->setLocalScale(Vector3::one() * ManualCoinScale * plat::Mathf::clamp01(s));
        if (!arrived) return;
        levelState->nCollectedCurrency += coin.value;
        e.Destroy();
      });

  collectibleUIFilter.ForEach([this](CollectibleUIComp& counter) { UpdateCounter(counter); });
}

Vector3 CollectibleSystem::Target() {
  Vector3 target = Vector3::zero();
  // Without a main camera a UI target has no place in the world.
  if (const plat::Camera* camera = plat::Camera::main())
    collectibleCanvasTargetFilter.ForEach([camera, &target](TransformComp& t) {
      target = NuvakLib::CameraExtensions::NuvScreenToWorldPoint(*camera, t.transform->position().xy(),
                                                                 DistanceToCamera);
    });
  // Runs after the UI targets so that a world target overwrites them.
  collectibleTargetFilter.ForEach([&target](TransformComp& t) { target = t.transform->position(); });
  return target;
}

void CollectibleSystem::StartFlight(Entity coin, const plat::Transform& transform, Vector3 target) {
  const Vector3 start = transform.position();
  // A target 12 units away would give 3 and is raised to 5; one 40 units away gives 10.
  const float spread = std::max(MinSpread, 0.25f * (target - start).magnitude());
  Vector3 r = plat::Random::insideUnitSphere();
  // Folding the random offset upwards makes the path bulge above the midpoint, never below it.
  r.y = std::abs(r.y);
  CollectedComp flight;
  flight.midPos = (start + target) / 2.0f + r * spread;
  flight.startPos = start;
  flight.timer = NuvakLib::Utils::Timer(FlyDuration);
  coin.AddComponent(flight);
}

bool CollectibleSystem::Advance(plat::Transform& transform, Vector3 pivotLocalPos, CollectedComp& flight,
                                Vector3 target, float& s) {
  // Worked out anew each step, so the flight follows a moving target although midPos stays fixed.
  // At unit scale, the offset brings the coin's pivot, not its origin, onto the target.
  const Vector3 end = target - transform.rotation() * pivotLocalPos;
  flight.timer.Update(Nuvak::Ecs::DTime::deltaTime);
  s = Easing::SmoothStart2(flight.timer.NormalizedTime());
  // midPos serves as both inner control points, which pulls the curve more strongly towards the
  // bulge than a single one would.
  transform.setPosition(NuvakGame::Templates::Spline::BezierMath::GetPoint(flight.startPos, flight.midPos,
                                                                           flight.midPos, end, s));
  return flight.timer.Done();
}

void CollectibleSystem::UpdateCounter(CollectibleUIComp& counter) const {
  const std::int32_t total = PlayerData::Currency() + levelState->nCollectedCurrency;
  // Comparing totals catches changes from either source, saved currency or collected coins, and
  // avoids rebuilding the text every frame.
  if (total != counter.nCurrentCollected) {
    counter.nCurrentCollected = total;
    counter.collectibleText->setText(std::to_string(total));
    counter.scaleEffectTimer.Restart();
  }
  // Tested before the timer advances, so the step that completes the pulse still writes its final
  // scale; after that the transforms are left alone.
  if (counter.scaleEffectTimer.Done()) return;
  counter.scaleEffectTimer.Update(Nuvak::Ecs::DTime::deltaTime);
  const Vector3 hit = Vector3::one() * HitScale;
  // Blends from 1.25 down to 1: an eased value of 0.75 gives 1.25 - 0.25 * 0.75 = 1.0625.
  const Vector3 scale =
      hit + (Vector3::one() - hit) *
                plat::Mathf::clamp01(Easing::SmoothStop2(counter.scaleEffectTimer.NormalizedTime()));
  counter.collectibleIconRectTransform->setLocalScale(scale);
  counter.textRectTransform->setLocalScale(scale);
}

}  // namespace TheGame::Scripts
