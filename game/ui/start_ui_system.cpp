/*
 * Decides at level start between the start screen and immediate play, and later turns a click on
 * the continue button into play. Awake branches on a stored preference: when it exists the start
 * screen is built and its upgrade cards are tagged, otherwise the preference is written and the
 * tutorial shown. Both ways into play go through manager->newState.
 */
#include "game/ui/start_ui_system.hpp"

#include "base/log.hpp"
#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/system_manager.hpp"
#include "ecs/world.hpp"
#include "game/level/level_controller.hpp"
#include "game/tutorial/first_level_tutorial_serialized.hpp"
#include "game/upgrades/update_data_tag.hpp"
#include "game/upgrades/upgrade_panel_comp.hpp"
#include "game/upgrades/upgrade_panel_serialized.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/io/prefs.hpp"

namespace TheGame::Scripts::UI::StartUI {

using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;

namespace {

// Only the presence of this key is tested, so the stored value carries no meaning here.
constexpr const char* FirstLaunchKey = "popup_first_launch";

// Each missing link ends the method quietly, because a scene may have no tutorial and play must
// start regardless.
void ShowTutorial() {
  const auto* tutorial = plat::findObjectOfType<FirstLevelTutorialSerialized>();
  if (tutorial == nullptr) return;
  const auto* link = tutorial->getComponent<GameObjectEntity>();
  if (link == nullptr || !link->entity.IsAlive() || !link->entity.HasComponent<FirstLevelTutComp>()) return;
  const FirstLevelTutComp& t = link->entity.GetComponent<FirstLevelTutComp>();
  // The two references are independent: one left unset does not keep the other from being shown.
  for (const auto& guide : {t.tutorialUIHand, t.tutorialUIHoleContainer})
    if (guide) guide->gameObject().setActive(true);
}

}  // namespace

void StartUISystem::Awake() {
  if (plat::Prefs::hasKey(FirstLaunchKey)) {
    BuildStartScreen();
    return;
  }
  // Stored and saved before play begins, so a first run that is cut short still counts as
  // launched.
  plat::Prefs::setInt(FirstLaunchKey, 1);
  plat::Prefs::save();
  ShowTutorial();
  manager->newState = LevelController::States::Game;
}

void StartUISystem::Update() {
  continueButtonClicked.ForEach([this](Entity e) {
    // Destroying the clicked entity takes it out of the filter, so one click is not handled again
    // on the next frame.
    e.Destroy();
    manager->newState = LevelController::States::Game;
  });
}

void StartUISystem::BuildStartScreen() {
  if (prefabReferences == nullptr || !prefabReferences->startUI) {
    base::Log::error("StartUISystem: the level has no start screen template (PrefabReferences.startUI)");
    return;
  }
  const Entity root = GameObjectEntity::CreateEntityRecursive(*world, *prefabReferences->startUI);
  if (root.IsNull()) return;
  // The panel may sit at any depth of the template, so it is searched for among the children of
  // the root's object.
  const auto* panel = Nuvak::NuvakEcsYondraIntegration::EntityExtensions::GetGameObject(root)
                          .getComponentInChildren<UpgradePanelSerialized>();
  const auto* link = panel != nullptr ? panel->getComponent<GameObjectEntity>() : nullptr;
  if (link == nullptr || !link->entity.IsAlive() || !link->entity.HasComponent<UpgradePanelComp>()) {
    base::Log::error("StartUISystem: the start screen has no upgrade panel");
    return;
  }
  // The tag puts the cards into UpgradeSystem's card filter, which writes their level, price and
  // button state.
  for (const Entity card : link->entity.GetComponent<UpgradePanelComp>().upgrades)
    if (card.IsAlive()) card.AddTag<UpdateDataTag>();
}

}  // namespace TheGame::Scripts::UI::StartUI
