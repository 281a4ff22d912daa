/*
 * Runs a reload as two timers in sequence on one component: the model shrinks, the hook is mounted
 * while its model has no size, then the model grows. The component's removal ends the reload and
 * lets the tap test accept this shooter again.
 */
#include "game/shooter/rope_reload_system.hpp"

#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/d_time.hpp"
#include "ecs/world.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "platform/math/mathf.hpp"
#include "platform/physics/rigidbody.hpp"

namespace TheGame::Scripts {

using Nuvak::Ecs::DTime;
using Nuvak::Ecs::Entity;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

namespace {

// Matches the mounting position in HookLayout, so a reloaded hook sits where the first one did.
const plat::Vector3 MountedPosition{0.0f, 0.0f, 0.5f};

// Advances the timer and gives its normalized time clamped to [0, 1].
float Advance(NuvakLib::Utils::Timer& timer) {
  timer.Update(DTime::deltaTime);
  return plat::Mathf::clamp01(timer.NormalizedTime());
}

}  // namespace

void RopeReloadSystem::Update() {
  reloadFilter.ForEach([](Entity shooter, RopeReloadComp& r) {
    plat::Transform& model = *r.rope.GetComponent<RopeParentComp>().gfx;
    const plat::Vector3 zero = plat::Vector3::zero();

    if (!r.scaleDownTimer.Done()) {
      const float t = Advance(r.scaleDownTimer);
      // An original size of 2 at t = 0.25 gives 1.5.
      model.setLocalScale(r.originalSize + (zero - r.originalSize) * t);
      // Leaves the mounting to a later frame, so the fully shrunk model is set before the hook
      // jumps to the gun.
      return;
    }

    plat::Transform& hook = EntityExtensions::GetTransform(r.rope);
    // A spare hook has no parent until it is mounted, so this block runs once per reload.
    if (hook.parent() == nullptr) {
      if (auto* body = hook.gameObject().getComponent<plat::Rigidbody>()) body->setIsKinematic(true);
      hook.setParent(r.ropeParent.get(), true);
      hook.setLocalPosition(MountedPosition);
      hook.setLocalRotation(plat::Quaternion::identity());
    }

    const float t = Advance(r.scaleUpTimer);
    model.setLocalScale(zero + (r.originalSize - zero) * t);
    // Tested after the scale is written, so the last growth step is applied before the component
    // goes.
    if (r.scaleUpTimer.Done()) shooter.RemoveComponent<RopeReloadComp>();
  });
}

}  // namespace TheGame::Scripts
