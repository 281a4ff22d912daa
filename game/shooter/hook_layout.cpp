/*
 * Creates a shooter's hooks in three steps: every hook entity is created and the spares are laid
 * on the ground, then each rope is tied to the gun, and last the first hook is mounted on the gun.
 * WireRopeToGun needs a hook that already has its RopeParentComp and rope entity, so it runs after
 * the creation loop.
 */
#include "game/shooter/hook_layout.hpp"

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/world.hpp"
#include "game/rope/rope_verlet_comp.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/physics/rigidbody.hpp"

namespace TheGame::Scripts::HookLayout {

namespace {
// Slot 2, for example, lies 4.5 to the shooter's right.
constexpr float HookSpacing = 2.25f;
constexpr float HookHeight = 0.15f;
const plat::Vector3 MountedHookPosition{0.0f, 0.0f, 0.5f};
}  // namespace

// The offset follows the shooter's own axes, so the row turns with the shooter, while the rotation
// is a world one and ignores the shooter's facing.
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

std::vector<Nuvak::Ecs::Entity> CreateHooks(Nuvak::Ecs::World& world, const plat::GameObject& hookTemplate,
                                            int count, Nuvak::Ecs::Entity shooter) {
  namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;
  const plat::Transform& t = EntityExtensions::GetTransform(shooter);
  // All hooks first: their creation adds entities, the shooter's component is read after.
  std::vector<Nuvak::Ecs::Entity> hooks;
  for (int i = 0; i < count; ++i) {
    const Nuvak::Ecs::Entity hook =
        Nuvak::NuvakEcsYondraIntegration::GameObjectEntity::CreateEntityRecursive(world, hookTemplate);
    // Slot 0 gets no place on the ground, since hook 0 is mounted on the gun below.
    if (i > 0) PlaceSpareHook(EntityExtensions::GetTransform(hook), t, i);
    hooks.push_back(hook);
  }

  const ShooterComp& sc = shooter.GetComponent<ShooterComp>();
  for (const Nuvak::Ecs::Entity hook : hooks) WireRopeToGun(hook, sc);

  // A hook count of 0 leaves nothing to mount.
  if (hooks.empty()) return hooks;
  plat::Transform& mounted = EntityExtensions::GetTransform(hooks.front());
  // The parent is set first because the local position and rotation that follow are relative to
  // it. Keeping the world pose here also keeps the hook's world size under the gun's scale.
  mounted.setParent(sc.ropeEndTransform.get(), true);
  mounted.setLocalPosition(MountedHookPosition);
  mounted.setLocalRotation(plat::Quaternion::identity());
  // A kinematic body is not moved by gravity or contacts, so the mounted hook stays with the gun.
  // A hook without a body is mounted all the same.
  if (auto* body = mounted.gameObject().getComponent<plat::Rigidbody>()) body->setIsKinematic(true);
  return hooks;
}

}  // namespace TheGame::Scripts::HookLayout
