/*
 * Re-arms shooters on a key press by giving them a fresh set of hooks. CpiReloadComp is the
 * permission to do so and is used up here, so another press has no effect on a shooter until
 * CpiRopePullCheck grants it again.
 */
#include "game/capture/cpi_rope_reload_system.hpp"

#include <vector>

#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/world.hpp"
#include "game/capture/cpi_cam_comp.hpp"
#include "game/capture/hook_activator.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/shooter/hook_layout.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "platform/input/input.hpp"

namespace TheGame::Scripts::cpiScripts {

using Nuvak::Ecs::Entity;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

void CpiRopeReloadSystem::Update() {
  if (levelSettings->skipped || !plat::Input::getKeyDown(ReloadKey)) return;
  reloadFilter.ForEach([this](Entity shooter, CpiReloadComp&) {
    shooter.RemoveComponent<CpiReloadComp>();
    ShooterComp& sc = shooter.GetComponent<ShooterComp>();
    const auto& c = sc.controller.GetComponent<Controller::Components::ControllerComp>();
    // CpiRopePullCheck compares ropeCount with the size of the hook list, so the count has to
    // restart along with the new set.
    sc.ropeIx = 0;
    sc.ropeCount = 0;
    // Read before the list is replaced, since the old list is what gives the number of new hooks.
    const auto count = static_cast<int>(sc.ropes.size());

    std::vector<Entity> hooks = HookLayout::CreateHooks(*world, *c.ropePrefab, count, shooter);
    for (const Entity hook : hooks) {
      if (const auto& vfx = hook.GetComponent<RopeParentComp>().vfx) vfx->play();
      AddHookActivator(EntityExtensions::GetGameObject(hook), c.destructionRadius);
    }
    sc.ropes = std::move(hooks);

    levelSettings->camEntity->entity.AddComponent(CpiCamComp{});
  });
}

}  // namespace TheGame::Scripts::cpiScripts
