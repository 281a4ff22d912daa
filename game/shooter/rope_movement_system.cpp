/*
 * Moves each flying hook by computing its position afresh from the fixed start and end points and
 * the timer's progress, while its rotation builds on that of the frame before.
 */
#include "game/shooter/rope_movement_system.hpp"

#include "ecs/d_time.hpp"
#include "foundation/math/float_math.hpp"
#include "platform/math/mathf.hpp"
#include "platform/math/quaternion.hpp"

namespace TheGame::Scripts {

using Nuvak::Ecs::DTime;
using Nuvak::NuvakEcsYondraIntegration::TransformComp;

namespace {

constexpr float TurnSharpness = 50.0f;

}  // namespace

void RopeMovementSystem::Update() {
  ropeMovementFilter.ForEach([](TransformComp& transformComp, RopeMovementComp& m) {
    m.reachTimer.Update(DTime::deltaTime);
    // The clamp holds the hook at the end point however long the anchoring takes.
    const float t = plat::Mathf::clamp01(m.reachTimer.NormalizedTime());
    plat::Transform& transform = *transformComp.transform;
    const plat::Vector3 position = m.startPos + (m.endPos - m.startPos) * t;
    // Aims at the hit point, not at endPos: endPos lies off the surface, so a direction remains to
    // look along even after arrival.
    const plat::Quaternion look = plat::Quaternion::lookRotation(m.hit.point - position, plat::Vector3::up());
    const plat::Quaternion rotation = plat::Quaternion::slerp(
        transform.rotation(), look, Nuvak::NuvakLib::Math::FloatMath::LerpT(DTime::deltaTime, TurnSharpness));
    transform.setPositionAndRotation(position, rotation);
  });
}

}  // namespace TheGame::Scripts
