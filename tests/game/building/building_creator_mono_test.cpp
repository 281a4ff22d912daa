// The building creator on buildings made in code: the fragment budget per
// wall, the demolition set-up of the fractured template, the played clone, and
// the cache across scenes.

#include "game/building/building_creator_mono.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_exception.hpp"
#include "game/level/level_settings_mono.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_shatter.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "shell/constants/physics_layers.hpp"
#include "tests/game/game_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using DesignerScripts::BuildingCreatorMono;
using DesignerScripts::WallDataMono;
using plat::DemolitionRigid;
using plat::GameObject;
using plat::Ref;
using plat::Transform;

// What MakeBuilding gives one wall. A fragmentAmount of 0 means that the wall has no amount of its
// own and shares the building's.
struct WallSpec {
  int children = 2;
  int fragmentAmount = 0;
  plat::MaterialType materialType = plat::MaterialType::Concrete;
  float solidity = 0.0f;
  // Above 0 it becomes the mass of each of the wall's fragments; at 0 their mass goes by density.
  float weight = 0.0f;
};

// A typical test enters a scene, makes a building and calls CreateBuilding, which fills a list
// with the fragments in play and hands the clone to the level settings. The cached template and
// its level name are static and outlive a scene change, so what one scene leaves behind decides
// whether the next one cuts or clones.
class BuildingCreatorMonoTest : public GameTest {
 protected:
  /// Unloads the scene (keeping what survives loads) and begins a new one with a
  /// LevelSettingsMono, as a scene load does.
  static LevelSettings& EnterScene(const std::string& name) {
    // Unloading comes before the new scene begins, so that it takes the old scene's objects and
    // not the new settings. The cached template survives because it lives in the kept scene.
    plat::SceneRegistry::unloadAllExceptKept();
    plat::SceneRegistry::beginScene(name);
    LevelSettings* settings = nullptr;
    plat::testkit::SceneBuilder("Settings")
        .add<LevelSettingsMono>([&](LevelSettingsMono& m) { settings = &m.levelSettings; })
        .build();
    // The reference leads into the component made here, so it is good only until the next scene
    // change.
    return *settings;
  }

  /// A building root with the walls; wall w's pieces are 1 x 1 x 0.3 boxes in a row at z = 2w.
  static BuildingCreatorMono& MakeBuilding(const std::vector<WallSpec>& walls, int fragmentAmount) {
    BuildingCreatorMono* creator = nullptr;
    plat::testkit::SceneBuilder b("Building");
    b.add<BuildingCreatorMono>([&](BuildingCreatorMono& c) {
      c.fragmentAmount = fragmentAmount;
      // These values come back in the checks on the template: 0.8 as the activation offset, 0.01
      // as the connectivity's expand, and the clips in its sound component.
      c.shardOffset = 0.8f;
      c.expand = 0.01f;
      c.audioClip = std::make_shared<plat::AudioClip>("Crash", 0.5f);
      c.audioClips = {std::make_shared<plat::AudioClip>("Crash2", 0.4f)};
      creator = &c;
    });
    for (std::size_t w = 0; w < walls.size(); ++w) {
      b.child("Wall" + std::to_string(w)).add<WallDataMono>([&](WallDataMono& d) {
        d.fragmentAmount = walls[w].fragmentAmount;
        d.materialType = walls[w].materialType;
        d.solidity = walls[w].solidity;
        d.weight = walls[w].weight;
      });
      for (int p = 0; p < walls[w].children; ++p) {
        // With 1.1 between centres, pieces 1 wide stand 0.1 apart and do not touch.
        b.child("Piece" + std::to_string(p))
            .at({1.1f * static_cast<float>(p), 0.5f, 2.0f * static_cast<float>(w)})
            .scaled({1, 1, 0.3f})
            .add<plat::MeshFilter>([](plat::MeshFilter& f) {
              f.setSharedMesh(plat::PrimitiveMeshes::shared(plat::PrimitiveType::Cube));
            })
            .add<plat::MeshRenderer>()
            .up();
      }
      // Back from the wall to the root, so that the next wall becomes its sibling and not its
      // child.
      b.up();
    }
    b.build();
    return *creator;
  }

  // Picks out the per-wall budget lines in the order they were logged; other log text is left
  // aside.
  static std::vector<std::string> WallLines(const base::LogCapture& log) {
    std::vector<std::string> out;
    for (const base::LogLine& line : log.lines())
      if (line.text.starts_with("[BuildingCreator] Wall: ")) out.push_back(line.text);
    return out;
  }
};

TEST_F(BuildingCreatorMonoTest, EachWallCutsItsChildrenIntoItsShareOfTheBudget) {
  struct Case {
    const char* what;
    int buildingAmount;
    std::vector<WallSpec> walls;
    std::vector<int> perChild;  // logged per wall
    // The total follows from the whole number per child, not from the amount asked for: 4 x 12
    // makes 48 out of 50, and 2 x 2 makes 4 where 3 were asked for.
    std::size_t fragments;
  };
  const Case cases[] = {
      {"300 shared by 10 children: 30 each", 300, {{2}, {4}, {4}}, {30, 30, 30}, 300},
      {"a wall's own 50 over 4 children: 12 each", 300, {{4, 50}}, {12}, 48},
      {"a wall's own 3 over 2 children: 1, raised to 2", 300, {{2, 3}}, {2}, 4},
      {"a wall without children logs 2 and cuts nothing", 20, {{0}, {2}}, {2, 10}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log().clear();
    // Each case needs a scene name of its own. Under the cached name the building of the case
    // before would be cloned, and no wall would be cut or logged.
    LevelSettings& settings = EnterScene(std::string("Budget") + c.what);
    std::vector<Ref<Transform>> fragments;
    MakeBuilding(c.walls, c.buildingAmount).CreateBuilding(fragments);
    std::vector<std::string> expected;
    for (std::size_t w = 0; w < c.perChild.size(); ++w)
      expected.push_back("[BuildingCreator] Wall: Wall" + std::to_string(w) +
                         " ChildFragmentNumber: " + std::to_string(c.perChild[w]));
    EXPECT_EQ(WallLines(log()), expected);
    EXPECT_EQ(fragments.size(), c.fragments);
    ASSERT_TRUE(settings.building);
    // The fragments are direct children of the played building, with no wall level in between.
    EXPECT_EQ(settings.building->transform().childCount(), static_cast<int>(c.fragments));
  }
}

TEST_F(BuildingCreatorMonoTest, TheFracturedRootIsAKeptDemolitionTemplateAndAClonePlays) {
  LevelSettings& settings = EnterScene("Level01");
  // 20 over 4 pieces is 5 each, so each wall yields 10 fragments. The walls differ in material,
  // solidity and weight, so that a fragment shows which wall it came from.
  BuildingCreatorMono& creator = MakeBuilding(
      {{2, 0, plat::MaterialType::Brick, 0.0f, 2.5f}, {2, 0, plat::MaterialType::Wood, 7.0f, 0.0f}}, 20);
  GameObject& root = creator.gameObject();
  std::vector<Ref<Transform>> fragments;
  creator.CreateBuilding(fragments);

  // The template: deactivated, kept across loads, prepared as a demolition building.
  EXPECT_FALSE(root.activeSelf());
  EXPECT_EQ(root.scene(), plat::SceneRegistry::keptScene);
  EXPECT_EQ(BuildingCreatorMono::cachedBuilding.get(), &root);
  EXPECT_EQ(BuildingCreatorMono::cachedLevelName, "Level01");
  EXPECT_TRUE(DemolitionRigid::applicationIsPlaying());
  const int destructable = PhysicsLayers::DestructableLayer();
  // An index below 0 would name no layer, and the layer comparisons that follow would then prove
  // nothing.
  ASSERT_GE(destructable, 0);
  EXPECT_EQ(root.layer(), destructable);
  auto* rigid = root.getComponent<DemolitionRigid>();
  ASSERT_NE(rigid, nullptr);
  EXPECT_EQ(rigid->initialization, DemolitionRigid::InitType::AtStart);
  EXPECT_EQ(rigid->objectType, DemolitionRigid::ObjectType::MeshRoot);
  EXPECT_EQ(rigid->simulationType, DemolitionRigid::SimType::Inactive);
  // The root is glass whatever its walls are made of; the walls' materials are found on the
  // fragments.
  EXPECT_EQ(rigid->physics.materialType, plat::MaterialType::Glass);
  EXPECT_FLOAT_EQ(rigid->activation.byOffset, 0.8f);
  EXPECT_TRUE(rigid->activation.byConnectivity);
  EXPECT_EQ(rigid->activation.layer, destructable);
  auto* connectivity = root.getComponent<plat::DemolitionConnectivity>();
  ASSERT_NE(connectivity, nullptr);
  EXPECT_FLOAT_EQ(connectivity->expand, 0.01f);
  EXPECT_TRUE(connectivity->demolishable);
  auto* sound = root.getComponent<plat::DemolitionSound>();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->demolition.enable);
  EXPECT_TRUE(sound->demolition.once);
  EXPECT_EQ(sound->demolition.clip->name(), "Crash");
  EXPECT_EQ(sound->demolition.clips.size(), 1u);
  EXPECT_EQ(rigid->sound.get(), sound);

  // Its fragments: the walls' settings, on the layer; the walls themselves are gone.
  ASSERT_EQ(root.transform().childCount(), 20);
  for (int i = 0; i < 20; ++i) {
    const GameObject& fragment = root.transform().getChild(i).gameObject();
    EXPECT_EQ(fragment.layer(), destructable);
    const auto* shard = fragment.getComponent<DemolitionRigid>();
    ASSERT_NE(shard, nullptr);
    const bool brick = i < 10;  // the first wall's fragments come first
    EXPECT_EQ(shard->physics.materialType, brick ? plat::MaterialType::Brick : plat::MaterialType::Wood) << i;
    EXPECT_EQ(shard->physics.massBy,
              brick ? DemolitionRigid::MassBy::MassProperty : DemolitionRigid::MassBy::Density);
    // The mass is compared only where it comes from the wall's weight; the wood fragments go by
    // density.
    if (brick) {
      EXPECT_FLOAT_EQ(shard->physics.mass, 2.5f);
    }
    EXPECT_FLOAT_EQ(shard->physics.solidity, brick ? 0.0f : 7.0f);
  }
  // The argument takes in inactive objects, so a wall left under the deactivated template would be
  // found too.
  EXPECT_TRUE(plat::findObjectsOfType<WallDataMono>(true).empty());

  // The played clone: active, in the level's scene, its children the level's fragments.
  ASSERT_TRUE(settings.building);
  GameObject& clone = settings.building->gameObject();
  EXPECT_NE(&clone, &root);
  EXPECT_TRUE(clone.activeInHierarchy());
  EXPECT_NE(clone.scene(), plat::SceneRegistry::keptScene);
  ASSERT_EQ(fragments.size(), 20u);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(fragments[static_cast<std::size_t>(i)].get(), &clone.transform().getChild(i));

  // The creator's removal from the template and the clone's own initialization are looked for only
  // after a frame has passed.
  frames(1);
  EXPECT_EQ(root.getComponent<BuildingCreatorMono>(), nullptr) << "the template does not build again";
  EXPECT_TRUE(settings.building->initialized());
  EXPECT_EQ(settings.building->initShardAmount, 20);
}

TEST_F(BuildingCreatorMonoTest, ReplayingTheSameSceneClonesTheCachedBuilding) {
  EnterScene("Level01");
  std::vector<Ref<Transform>> first;
  MakeBuilding({{2}}, 10).CreateBuilding(first);
  // The places are copied as plain values, because the first clone goes with its scene and its
  // fragments cannot be asked later.
  std::vector<plat::Vector3> firstPlaces;
  for (const auto& f : first) firstPlaces.push_back(f->position());
  frames(1);

  LevelSettings& settings = EnterScene("Level01");
  // Emptied so that the missing wall lines speak for the second creation alone; the first one did
  // log its wall.
  log().clear();
  BuildingCreatorMono& again = MakeBuilding({{2}}, 10);
  plat::GameObject& sceneBuilding = again.gameObject();
  std::vector<Ref<Transform>> fragments;
  again.CreateBuilding(fragments);
  EXPECT_TRUE(log().contains("[BuildingCreator] Using cached building"));
  EXPECT_TRUE(WallLines(log()).empty());
  ASSERT_EQ(fragments.size(), firstPlaces.size());
  for (std::size_t i = 0; i < fragments.size(); ++i) EXPECT_EQ(fragments[i]->position(), firstPlaces[i]) << i;
  EXPECT_EQ(settings.building->transform().childCount(), 10);
  EXPECT_TRUE(plat::findObjectsOfType<plat::DemolitionShatter>(true).empty()) << "nothing was cut";
  // A Ref turns false once its object is destroyed, so it can still be asked after the frame, when
  // the plain reference would dangle.
  const Ref<GameObject> unfractured = sceneBuilding;
  frames(1);
  EXPECT_FALSE(unfractured) << "the scene's own building is destroyed";
}

// The cache has room for one building under one level name, so a visit to B costs A its template
// and the return to A has to cut again.
TEST_F(BuildingCreatorMonoTest, AnotherSceneReplacesTheCacheSoABAFracturesATwice) {
  std::vector<Ref<Transform>> fragments;
  EnterScene("A");
  MakeBuilding({{2}}, 10).CreateBuilding(fragments);
  // Copied before B overwrites the static, so that the test can see A's template destroyed and not
  // merely dropped from the cache.
  const Ref<GameObject> templateA = BuildingCreatorMono::cachedBuilding;
  frames(1);

  EnterScene("B");
  MakeBuilding({{1}}, 6).CreateBuilding(fragments);
  EXPECT_EQ(BuildingCreatorMono::cachedLevelName, "B");
  frames(1);
  EXPECT_FALSE(templateA);

  EnterScene("A");
  log().clear();
  // The same list served the earlier creations; it is emptied so that the size below counts only
  // this one.
  fragments.clear();
  MakeBuilding({{2}}, 10).CreateBuilding(fragments);
  EXPECT_FALSE(log().contains("[BuildingCreator] Using cached building"));
  EXPECT_EQ(WallLines(log()).size(), 1u);
  EXPECT_EQ(fragments.size(), 10u);
  EXPECT_EQ(BuildingCreatorMono::cachedLevelName, "A");
}

TEST_F(BuildingCreatorMonoTest, WithoutLevelSettingsTheCreationThrows) {
  // EnterScene is left out on purpose, since it would add the LevelSettingsMono that
  // CreateBuilding needs for handing over the clone.
  plat::SceneRegistry::beginScene("NoSettings");
  std::vector<Ref<Transform>> fragments;
  EXPECT_THROW(MakeBuilding({{1}}, 4).CreateBuilding(fragments), GameException);
}

TEST_F(BuildingCreatorMonoTest, AHookedFragmentHoldsUntilAnotherActivationBringsACheck) {
  LevelSettings& settings = EnterScene("Level01");
  std::vector<Ref<Transform>> fragments;
  MakeBuilding({{2}}, 10).CreateBuilding(fragments);
  // Gives the clone time to initialize before its list of hooked colliders is changed.
  frames(2);
  plat::DemolitionConnectivity& building = *settings.building;
  auto* hooked = fragments[3]->gameObject().getComponent<plat::Collider>();
  ASSERT_NE(hooked, nullptr);
  // Being listed is not enough to activate the fragment: five frames pass and it still holds.
  building.hookedCols.emplace_back(hooked);
  frames(5);
  EXPECT_FALSE(fragments[3]->gameObject().getComponent<DemolitionRigid>()->activation.activated);

  // Activating a different fragment makes the building check its connections, and only that check
  // takes the hooked collider into account. Fragment 3 is never activated by the test itself.
  fragments[8]->gameObject().getComponent<DemolitionRigid>()->activate();
  frames(2);
  EXPECT_TRUE(fragments[3]->gameObject().getComponent<DemolitionRigid>()->activation.activated)
      << "cut loose at the check";
}

}  // namespace
}  // namespace TheGame::Scripts::test
