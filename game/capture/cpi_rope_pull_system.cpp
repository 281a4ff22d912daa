/*
 * Drags tagged hooks and the fragments they caught towards the shooter. The shooter's animations
 * release the pull; from then on pullHarsh keeps it going whatever state the models play. Pull
 * does the work for both the opening impulse and the steady force, and shortens pullDistance on
 * each call.
 */
#include "game/capture/cpi_rope_pull_system.hpp"

#include "bridge/extensions/entity_extensions.hpp"
#include "bridge/physics/rigidbody_comp.hpp"
#include "ecs/d_time.hpp"
#include "ecs/world.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/shooter/model_animator.hpp"
#include "game/shooter/rope_comp.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "platform/math/mathf.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/force_mode.hpp"
#include "platform/physics/rigidbody.hpp"
#include "shell/constants/animation_constants.hpp"

namespace TheGame::Scripts::cpiScripts {

using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::TransformComp;
using plat::Vector3;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

namespace {

// The state is checked first because the normalized time of another state would say nothing about
// the pull. In a state 2 seconds long, the threshold is passed after 0.24 seconds.
bool PastJerkTime(const plat::Animator& animator, int stateHash) {
  return InState(animator, stateHash) &&
         animator.getCurrentAnimatorStateInfo(0).normalizedTime > CpiRopePullSystem::JerkTime;
}

void Pull(Entity hook, const plat::Transform& hookTransform, ThrewRopeComp& t, plat::ForceMode mode) {
  // Runs before the stop test, so the rope goes on shortening while no force is applied. A step of
  // 0.02 seconds takes off 0.025.
  t.pullDistance -= CpiRopePullSystem::ShorteningSpeed * Nuvak::Ecs::DTime::deltaTime;
  const Vector3 h = hookTransform.position();
  const plat::Transform& shooter = EntityExtensions::GetTransform(t.shooter);
  const Vector3 s = shooter.position();
  // Closeness is tested afresh on each call, so a hook that drifts back out to 10 or more is
  // pulled again as long as the rope is still longer than 2.
  if (Vector3::distance(h, s) < CpiRopePullSystem::StopDistance ||
      t.pullDistance <= CpiRopePullSystem::MinPullDistance)
    return;

  const float f = t.controller.GetComponent<RopeComp>().pullForce;
  const float radius = t.controller.GetComponent<Controller::Components::ControllerComp>().destructionRadius;
  // The offset is not normalized, so the force grows with distance: 20 units away with a pullForce
  // of 50 gives 100, to which the shooter's right vector is added unscaled.
  hook.GetComponent<Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::RigidbodyComp>()
      .yondraRigidbody->addForce((s - h) * f / CpiRopePullSystem::ForceDivisor + shooter.right(), mode);

  const Vector3 down{0.0f, -1.0f, 0.0f};
  for (const plat::Ref<plat::Collider>& shard : t.pullingShards) {
    const plat::Collider* collider = shard.get();
    plat::Rigidbody* body = collider != nullptr ? collider->attachedRigidbody() : nullptr;
    if (body == nullptr) continue;
    const Vector3 p = collider->transform().position();
    // With a radius of 4, a fragment 1 unit from the hook gets 0.75 of the force; the clamp keeps
    // those beyond the radius from being pushed away.
    const float falloff = plat::Mathf::clamp01((radius - Vector3::distance(h, p)) / radius);
    body->addForce((s - p).normalized() * f * falloff / CpiRopePullSystem::ForceDivisor + down, mode);
  }
}

}  // namespace

void CpiRopePullSystem::FixedUpdate() {
  ropeFilter.ForEach([](Entity hook, TransformComp& transformComp, ThrewRopeComp& t) {
    const ShooterComp& sc = t.shooter.GetComponent<ShooterComp>();
    if (!t.pullHarsh &&
        PastJerkTime(ModelAnimator(sc.characterModel), AnimationConstants::Character_OnePull_State()) &&
        PastJerkTime(ModelAnimator(sc.gunModel), AnimationConstants::Gun_OnePull_State())) {
      // Set before the test below, so the jerk step applies both the impulse and the first steady
      // force, and shortens the rope twice.
      t.pullHarsh = true;
      Pull(hook, *transformComp.transform, t, plat::ForceMode::Impulse);
    }
    if (t.pullHarsh) Pull(hook, *transformComp.transform, t, plat::ForceMode::Force);
  });
}

}  // namespace TheGame::Scripts::cpiScripts
