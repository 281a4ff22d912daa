/*
 * Breaks a level's walls into shards once, keeps the result as an inactive template and plays only
 * clones of it. CreateBuilding() first looks for a template of the active scene. Without one it
 * shatters the walls, puts the demolition components on the root, sets the root up and then
 * applies each wall's own material, solidity and weight to its shards. Both paths end in
 * DuplicateAndActivateBuilding(), which fills the caller's fragment list and tells the level
 * settings which building is in play.
 */
#include "game/building/building_creator_mono.hpp"

#include <string>

#include "base/log.hpp"
#include "foundation/extensions/game_object_extensions.hpp"
#include "game/game_exception.hpp"
#include "game/level/level_settings_mono.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_shatter.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/math/mathf.hpp"
#include "shell/constants/physics_layers.hpp"

namespace TheGame::Scripts::DesignerScripts {

namespace GameObjectExtensions = NuvakLib::GameObjectExtensions;

void BuildingCreatorMono::CreateBuilding(std::vector<plat::Ref<plat::Transform>>& fragments) {
  const std::string sceneName = plat::SceneRegistry::activeSceneName();
  plat::GameObject& root = gameObject();

  if (cachedBuilding) {
    // The template is only good for the scene it was built from, so the scene name serves as its
    // key.
    if (cachedLevelName == sceneName) {
      base::Log::info("[BuildingCreator] Using cached building");
      DuplicateAndActivateBuilding(*cachedBuilding, fragments);
      // The root that came with the scene still holds unbroken walls; the clone takes its place.
      plat::destroy(root);
      return;
    }
    // The template was kept across scene loads, so it has to be destroyed by hand when another
    // level is built.
    plat::destroy(*cachedBuilding);
    cachedBuilding = nullptr;
  }

  // Carries each wall's settings past the destruction of the wall objects, to the loop that runs
  // once the shards have their rigid components.
  std::vector<ConnectedWall> connectedWalls;
  CreateFragmentsAndAssignToRoot(root.getComponentsInChildren<WallDataMono>(), connectedWalls);
  const int destructable = PhysicsLayers::DestructableLayer();
  // Applied after the fragments have been moved under the root, so they get the layer too.
  GameObjectExtensions::NuvSetLayerApplyToChildren(root, destructable);
  // The template must not build again when a replay clones it.
  GameObjectExtensions::NuvRemoveComponent<BuildingCreatorMono>(root);

  cachedLevelName = sceneName;
  cachedBuilding = root;
  // Without this the next scene load would destroy the template and a replay would have to shatter
  // the walls again.
  plat::dontDestroyOnLoad(root);

  auto& rigid = root.addComponent<plat::DemolitionRigid>();
  rigid.initialization = plat::DemolitionRigid::InitType::AtStart;
  rigid.objectType = plat::DemolitionRigid::ObjectType::MeshRoot;
  rigid.simulationType = plat::DemolitionRigid::SimType::Inactive;
  rigid.physics.materialType = plat::MaterialType::Glass;
  rigid.activation.byOffset = shardOffset;
  rigid.activation.byConnectivity = true;
  rigid.activation.layer = destructable;

  auto& connectivity = root.addComponent<plat::DemolitionConnectivity>();
  connectivity.type = connectivityType;
  connectivity.expand = expand;
  connectivity.demolishable = true;

  // The playing flag is static, not part of this building, so it is off only for the set-up call
  // and goes back on directly after it.
  plat::DemolitionRigid::setApplicationIsPlaying(false);
  rigid.setupRoot();
  plat::DemolitionRigid::setApplicationIsPlaying(true);

  auto& sound = root.addComponent<plat::DemolitionSound>();
  sound.demolition.enable = true;
  sound.demolition.once = true;
  sound.demolition.clip = audioClip;
  sound.demolition.clips = audioClips;
  rigid.sound = &sound;

  for (const ConnectedWall& wall : connectedWalls) {
    for (const plat::Ref<plat::GameObject>& shard : wall.shards) {
      // The shards get this component during setupRoot(), so the loop cannot run earlier. A shard
      // that is gone or has none stops the build with an exception.
      auto* shardRigid = shard ? shard->getComponent<plat::DemolitionRigid>() : nullptr;
      if (shardRigid == nullptr)
        throw GameException("BuildingCreatorMono.CreateBuilding: a fragment of " + root.name() +
                            " has no demolition rigid component after the set-up");
      shardRigid->physics.materialType = wall.materialType;
      // Zero or less means the wall sets no value of its own, and the shard keeps what the set-up
      // gave it.
      if (wall.solidity > 0.0f) shardRigid->physics.solidity = wall.solidity;
      if (wall.weight > 0.0f) {
        // The mass source is switched together with the value, so that the shard's mass comes from
        // the wall's weight.
        shardRigid->physics.massBy = plat::DemolitionRigid::MassBy::MassProperty;
        shardRigid->physics.mass = wall.weight;
      }
    }
  }

  // Switched off before the cloning, so the template itself stays out of play and only the clone
  // is activated.
  root.setActive(false);
  DuplicateAndActivateBuilding(root, fragments);
}

// Gives the number of pieces for each child of a wall. The wall's own amount wins if it is not
// zero; otherwise the wall takes a share of the building's amount by its number of children. With
// a ratio of 5.5 and 3 children the share is 16.5, cut to 16, and 16 / 3 gives 5 for each child.
int BuildingCreatorMono::PerChildAmount(const WallDataMono& wall, float ratio) const {
  const int childCount = wall.transform().childCount();
  int perChild = 0;
  // A wall without children never reaches the share: its product would be NaN.
  if (childCount > 0) {
    const int total = wall.fragmentAmount != 0
                          ? wall.fragmentAmount
                          : plat::Mathf::truncToInt(ratio * static_cast<float>(childCount));
    perChild = total / childCount;
  }
  // Fewer than 2 pieces would leave the child whole. An amount of 3 over 4 children divides to 0
  // and is raised to 2, so the sum may exceed the amount asked for.
  return perChild < 2 ? 2 : perChild;
}

void BuildingCreatorMono::CreateFragmentsAndAssignToRoot(const std::vector<WallDataMono*>& walls,
                                                         std::vector<ConnectedWall>& connectedWalls) {
  // Without walls connectedWalls stays empty, and the caller's loop over shards does nothing.
  if (walls.empty()) return;
  int totalChildren = 0;
  // All children are counted before the first wall is broken, because each wall's share depends on
  // the total.
  for (const WallDataMono* wall : walls) totalChildren += wall->transform().childCount();
  // Only walls with children use the ratio, so it is needed only when there are some.
  const float ratio =
      totalChildren > 0 ? static_cast<float>(fragmentAmount) / static_cast<float>(totalChildren) : 0.0f;

  plat::Transform& root = transform();
  const int destructable = PhysicsLayers::DestructableLayer();
  // Collected here and destroyed after the loop, so that every wall and its children stay readable
  // while the loop runs.
  std::vector<plat::Ref<plat::GameObject>> wallObjects;
  for (WallDataMono* wall : walls) {
    plat::GameObject& wallObject = wall->gameObject();
    wallObjects.emplace_back(wallObject);
    wallObject.setLayer(destructable);
    const int perChild = PerChildAmount(*wall, ratio);
    base::Log::info("[BuildingCreator] Wall: " + wallObject.name() +
                    " ChildFragmentNumber: " + std::to_string(perChild));

    // One list serves all children of the wall, so the wall's settings can later be applied to its
    // shards as a group.
    std::vector<plat::Ref<plat::GameObject>> wallFragments;
    plat::Transform& wallTransform = wall->transform();
    for (int i = 0; i < wallTransform.childCount(); ++i) {
      auto& shatter = wallTransform.getChild(i).gameObject().addComponent<plat::DemolitionShatter>();
      shatter.seed = fragmentSeed;
      shatter.type = fragmentType;
      shatter.amount = perChild;
      shatter.innerMaterial = wall->innerMaterial;
      shatter.bricks = bricks;
      shatter.fragment(wallFragments);
      for (const plat::Ref<plat::GameObject>& fragment : wallFragments)
        fragment->transform().setParent(&root);
    }
    // The settings are copied out because the wall component is destroyed with its object at the
    // end of the method.
    connectedWalls.push_back({std::move(wallFragments), wall->materialType, wall->solidity, wall->weight});
  }
  // Done before CreateBuilding() sets up the root, which should then hold the fragments and not
  // the unbroken walls beside them.
  for (const plat::Ref<plat::GameObject>& wallObject : wallObjects) plat::destroyImmediate(wallObject.get());
}

// Appends to fragments without clearing it, and lists only direct children of the clone, which is
// where the shards were placed.
void BuildingCreatorMono::DuplicateAndActivateBuilding(const plat::GameObject& deactivatedVersion,
                                                       std::vector<plat::Ref<plat::Transform>>& fragments) {
  plat::GameObject& clone = plat::instantiate(deactivatedVersion);
  clone.setActive(true);
  plat::Transform& cloneTransform = clone.transform();
  for (int i = 0; i < cloneTransform.childCount(); ++i) fragments.emplace_back(cloneTransform.getChild(i));
  auto* settings = plat::findObjectOfType<LevelSettingsMono>();
  if (settings == nullptr)
    throw GameException(
        "BuildingCreatorMono.DuplicateAndActivateBuilding: the scene has no LevelSettingsMono");
  // Points at the clone's connectivity and not the template's, so the colliders
  // RopeDetectionSystem adds to hookedCols belong to the building in play.
  settings->levelSettings.building = clone.getComponent<plat::DemolitionConnectivity>();
}

}  // namespace TheGame::Scripts::DesignerScripts
