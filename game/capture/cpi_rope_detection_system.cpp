/*
 * Turns flying hooks into hooks waiting to be joined. Each physics step applies the arrival test
 * of RopeDetectionSystem, and an arrived hook trades its RopeMovementComp for a
 * CpiDetectionFixComp, which takes it out of this filter.
 */
#include "game/capture/cpi_rope_detection_system.hpp"

#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/world.hpp"
#include "game/anchoring/rope_detection_system.hpp"
#include "game/capture/cpi_detection_fix_comp.hpp"

namespace TheGame::Scripts::cpiScripts {

using Nuvak::Ecs::Entity;

void CpiRopeDetectionSystem::FixedUpdate() {
  if (levelSettings->skipped) return;
  movingRopeFilter.ForEach([](Entity hook, RopeMovementComp& m) {
    const plat::Vector3 position =
        Nuvak::NuvakEcsYondraIntegration::EntityExtensions::GetTransform(hook).position();
    if (!RopeDetectionSystem::Arrival(position, m)) return;
    // The walk applies the removal when it ends: m stays readable here.
    hook.RemoveComponent<RopeMovementComp>();
    if (m.vfx) m.vfx->play();
    // Carries over the flight data that would otherwise be lost with RopeMovementComp.
    CpiDetectionFixComp fix;
    fix.hit = m.hit;
    fix.endPos = m.endPos;
    fix.shooter = m.shooter;
    hook.AddComponent(fix);
  });
}

}  // namespace TheGame::Scripts::cpiScripts
