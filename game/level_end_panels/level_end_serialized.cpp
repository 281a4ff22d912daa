/*
 * Builds a popup's component from its authored references, resolving the bar and buttons to
 * entities and copying the text references as they are.
 */
#include "game/level_end_panels/level_end_serialized.hpp"

#include "game/controller/scene_controller.hpp"
#include "game/level/linked_entity.hpp"

namespace TheGame::Scripts {

std::any LevelEndSerialized::GetComponentData(Nuvak::Ecs::World&) {
  LevelEndComp levelEnd;
  levelEnd.controller = SceneControllerEntity("LevelEndSerialized");
  levelEnd.percentageEntity = LinkedEntity(percentageBar);
  levelEnd.continueBtn = LinkedEntity(continueBtn);
  levelEnd.restartBtn = LinkedEntity(restartBtn);
  levelEnd.levelSkipBtn = LinkedEntity(skipBtn);
  levelEnd.txt = text;
  levelEnd.levelNo = levelNo;
  // Runs after the entities are linked; an empty reference is skipped, so a popup may lack either
  // button.
  for (const auto& hidden : {restartBtn, skipBtn})
    if (hidden) hidden->gameObject().setActive(false);
  return levelEnd;
}

}  // namespace TheGame::Scripts
