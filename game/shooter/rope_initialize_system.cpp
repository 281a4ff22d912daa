/*
 * Carries out the shot that the tap test requested: it takes the shooter's next hook off the gun,
 * sizes its rope, and hands the hook to the flight through RopeMovementComp. It then advances
 * ropeIx, the index shared with the tap test and the turn selection, and hands the following hook
 * to the reload through RopeReloadComp. The hook must be detached before its start position and
 * scale are read.
 */
#include "game/shooter/rope_initialize_system.hpp"

#include <cstddef>
#include <string>

#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/world.hpp"
#include "game/game_exception.hpp"
#include "game/rope/rope_verlet_comp.hpp"
#include "game/shooter/model_animator.hpp"
#include "game/shooter/rope_comp.hpp"
#include "game/shooter/rope_movement_comp.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "game/shooter/rope_reload_comp.hpp"
#include "platform/math/mathf.hpp"
#include "platform/physics/collider.hpp"
#include "shell/constants/animation_constants.hpp"
#include "shell/haptics/vibration_manager.hpp"

namespace TheGame::Scripts {

using Nuvak::Ecs::Entity;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

namespace {

constexpr float SegmentSpan = 1.75f;

}  // namespace

// A tap at distance 7 gives 10.5 / 1.75 = 6 points; at distance 8 it is 12 / 1.75 = 6.86, rounded
// up to 7. The extra half of the distance leaves the rope slack.
int RopeInitializeSystem::SegmentCountFor(float distance) {
  return plat::Mathf::ceilToInt((distance + 0.5f * distance) / SegmentSpan);
}

void RopeInitializeSystem::Update() {
  ropeFilter.ForEach([](Entity s, ShooterComp& sc) {
    // The mark is used up here, so one tap fires one hook.
    s.RemoveTag<PrepareRopeTag>();
    const RopeComp& rc = sc.controller.GetComponent<RopeComp>();

    // The negative test comes before the cast, which would turn a negative index into a huge one.
    if (sc.ropeIx < 0 || static_cast<std::size_t>(sc.ropeIx) >= sc.ropes.size())
      throw GameException("RopeInitializeSystem: the shooter marked to fire has no hook " +
                          std::to_string(sc.ropeIx) + " (it has " + std::to_string(sc.ropes.size()) + ")");
    const Entity hook = sc.ropes[static_cast<std::size_t>(sc.ropeIx)];
    const RopeParentComp& rp = hook.GetComponent<RopeParentComp>();

    if (auto* haptics = Services::VibrationManager::Instance()) haptics->PlayGemReceived();
    if (rp.shootAudio) rp.shootAudio->play();

    // Taken from the hook being fired, but used below as the size the next hook's model grows back
    // to.
    const plat::Vector3 size = rp.gfx->localScale();
    plat::Transform& hookTransform = EntityExtensions::GetTransform(hook);
    // With no parent, the hook's local scale is its world scale, which the end point below relies
    // on, and the gun's movement no longer carries it along.
    hookTransform.setParent(nullptr, true);

    const float distance =
        plat::Vector3::distance(EntityExtensions::GetTransform(s).position(), sc.ropeHit.point);
    // Only the wanted count is set here; the rope system rebuilds the points in its Update when
    // the count differs from the one it holds.
    rp.verletEntity.GetComponent<RopeVerlet::RopeVerletComp>().segmentLength = SegmentCountFor(distance);

    if (auto* collider = hookTransform.gameObject().getComponent<plat::Collider>())
      collider->setIsTrigger(true);

    RopeMovementComp movement;
    movement.shooter = s;
    movement.startPos = hookTransform.position();
    // A hook of scale 0.7 stops 0.4 in front of the surface.
    movement.endPos = sc.ropeHit.point + sc.ropeHit.normal * (hookTransform.localScale().x / SegmentSpan);
    movement.hitNormal = sc.ropeHit.normal;
    movement.reachTimer = NuvakLib::Utils::Timer(rc.reachTime);
    movement.hit = sc.ropeHit;
    movement.vfx = rp.vfx;
    hook.AddComponent(movement);

    sc.ropeIx += 1;
    // After the last hook ropeIx equals the number of ropes and no reload starts; the turn
    // selection reads that equality as this shooter being finished.
    if (static_cast<std::size_t>(sc.ropeIx) < sc.ropes.size()) {
      RopeReloadComp reload;
      reload.originalSize = size;
      reload.ropeParent = sc.ropeEndTransform;
      reload.rope = sc.ropes[static_cast<std::size_t>(sc.ropeIx)];
      // Each half runs for the full ropeReloadDuration, so a reload lasts about twice that time.
      reload.scaleDownTimer = NuvakLib::Utils::Timer(sc.ropeReloadDuration);
      reload.scaleUpTimer = NuvakLib::Utils::Timer(sc.ropeReloadDuration);
      s.AddComponent(reload);
    }

    if (sc.vfx) sc.vfx->play();
    ModelAnimator(sc.characterModel).play(AnimationConstants::Character_fire_State());
    ModelAnimator(sc.gunModel).play(AnimationConstants::Gun_fire_State());
  });
}

}  // namespace TheGame::Scripts
