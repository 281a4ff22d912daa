/*
 * Applies a hook purchase to the running level. Upgrade stores the new count on the controller and
 * the level in the player data, then CreateHook builds the matching objects. CreateHook works from
 * that stored count, so the count has to be written first.
 */
#include "game/upgrades/hook_upgrade.hpp"

#include <vector>

#include "base/log.hpp"
#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/world.hpp"
#include "game/capture/hook_activator.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/level_settings_mono.hpp"
#include "game/shooter/hook_layout.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/fx/particle_system.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

void HookUpgrade::Upgrade(Entity controller, std::int32_t level) {
  // CreateHook derives the slot from this value: a count of 3 puts the new hooks in slot 2.
  controller.GetComponent<ControllerComp>().hookCount = ValueAt(level);
  SetLevel(level);
  CreateHook(controller);
}

void HookUpgrade::CreateHook(Entity controller) {
  // Read first: the hooks made below are new entities of the same world.
  const ControllerComp& c = controller.GetComponent<ControllerComp>();
  const plat::Ref<plat::GameObject> prefab = c.ropePrefab;
  const int slot = c.hookCount - 1;
  const float radius = c.destructionRadius;
  // Copied rather than referenced, so the loop does not depend on the controller's component
  // staying in place while entities are created.
  const std::vector<Entity> shooters = c.shooters;
  if (!prefab) {
    base::Log::error("HookUpgrade.CreateHook: the controller has no hook template");
    return;
  }
  // A scene without level settings counts as normal mode, and its hooks get no activator.
  const auto* settings = plat::findObjectOfType<LevelSettingsMono>();
  const bool captureMode = settings != nullptr && settings->levelSettings.cpiMode;

  for (const Entity shooter : shooters) {
    const Entity hook =
        Nuvak::NuvakEcsYondraIntegration::GameObjectEntity::CreateEntityRecursive(*controller.world, *prefab);
    // A failed creation skips this shooter only; the others still get their hook.
    if (hook.IsNull()) continue;
    if (captureMode) cpiScripts::AddHookActivator(EntityExtensions::GetGameObject(hook), radius);
    HookLayout::PlaceSpareHook(EntityExtensions::GetTransform(hook), EntityExtensions::GetTransform(shooter),
                               slot);
    // Fetched after the hook exists, so the reference is not held across the creation of entities.
    auto& sc = shooter.GetComponent<ShooterComp>();
    HookLayout::WireRopeToGun(hook, sc);
    if (const auto& vfx = hook.GetComponent<RopeParentComp>().vfx) vfx->play();
    // Appending keeps the shooter's oldest hook in front, and RadiusUpgrade::EnlargeHooks takes
    // its starting size from that one.
    sc.ropes.push_back(hook);
  }
}

}  // namespace TheGame::Scripts
