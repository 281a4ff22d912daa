#include "game/shooter/hook_layout.hpp"

#include "ecs/world.hpp"
#include "game/rope/rope_verlet_comp.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "platform/math/quaternion.hpp"

namespace TheGame::Scripts::HookLayout {

namespace {
constexpr float HookSpacing = 2.25f;
constexpr float HookHeight = 0.15f;
}  // namespace

void PlaceSpareHook(plat::Transform& hook, const plat::Transform& shooter, int slot) {
  hook.setPositionAndRotation(shooter.position() +
                                  shooter.right() * (HookSpacing * static_cast<float>(slot)) +
                                  shooter.up() * HookHeight,
                              plat::Quaternion::euler(90.0f, 0.0f, 0.0f));
}

void WireRopeToGun(Nuvak::Ecs::Entity hook, const ShooterComp& shooter) {
  auto& rope = hook.GetComponent<RopeParentComp>().verletEntity.GetComponent<RopeVerlet::RopeVerletComp>();
  rope.endPointTransform = shooter.ropeEndTransform;
  rope.secondTransform = shooter.ropeSecondTrans;
  rope.thirdTransform = shooter.ropeThirdTrans;
  rope.fourthTransform = shooter.ropeFourthTrans;
}

}  // namespace TheGame::Scripts::HookLayout
