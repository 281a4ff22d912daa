#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/program_types.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/core/transform.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "shell/levels/level_list_scriptable.hpp"
#include "tests/app/app_test.hpp"

namespace app::test {
namespace {

const std::filesystem::path Assets = NUV_ASSETS;

/// The names of a folder's files that end with `suffix`, without it.
std::vector<std::string> namesIn(const std::filesystem::path& folder, std::string_view suffix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (file.ends_with(suffix)) names.push_back(file.substr(0, file.size() - suffix.size()));
  }
  return names;
}

std::string textOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ShippedAssetsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    plat::AssetFolder::setPath(Assets);
    ASSERT_TRUE(plat::ProjectSettings::load(Assets / "project.json"));
    registerProgramTypes();
  }

  /// Every warning and error logged so far, one a line.
  std::string problems() {
    std::string out;
    for (const base::LogLine& line : log().lines())
      if (line.level != base::LogLevel::Info) out += line.text + "\n";
    return out;
  }
};

// Each scene is read with the templates and assets it names and woken; a level
// then plays a few frames (its start screen up). Nothing may be logged amiss.
TEST_F(ShippedAssetsTest, EverySceneLoadsAndStartsWithoutAProblem) {
  ASSERT_TRUE(hasGameplay());
  const std::vector<std::string> scenes = namesIn(Assets / "scenes", ".scene.json");
  ASSERT_GE(scenes.size(), 11u);
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    log().clear();
    ASSERT_TRUE(plat::SceneManager::loadScene(scene)) << problems();
    frames(5);
    EXPECT_EQ(problems(), "");
  }
}

// The destruction test scene: both walls are cut at wake and their fragments
// gathered under the building, as its walls name it.
TEST_F(ShippedAssetsTest, TheDestructionTestSceneGathersBothWallsFragmentsUnderTheBuilding) {
  ASSERT_TRUE(plat::SceneManager::loadScene("DestructionTest")) << problems();
  const plat::DemolitionRigid* building = nullptr;
  for (const plat::DemolitionRigid* rigid : plat::findObjectsOfType<plat::DemolitionRigid>())
    if (rigid->objectType == plat::DemolitionRigid::ObjectType::MeshRoot) building = rigid;
  ASSERT_NE(building, nullptr);
  EXPECT_GT(building->transform().childCount(), 60) << "more fragments than one wall's";
  EXPECT_EQ(problems(), "");
}

TEST_F(ShippedAssetsTest, EveryResourceTemplateLoadsWithoutAProblem) {
  for (const std::string& path : namesIn(Assets / "resources", ".prefab.json")) {
    SCOPED_TRACE(path);
    log().clear();
    EXPECT_NE(plat::Resources::load(path), nullptr);
    EXPECT_EQ(problems(), "");
  }
}

// The templates and upgrade assets are loaded through the scenes that name
// them, so a file no scene or template names would go unchecked (and unused).
TEST_F(ShippedAssetsTest, EveryTemplateAndUpgradeIsNamedBySomeScene) {
  std::string authored;
  for (const char* folder : {"scenes", "prefabs"})
    for (const auto& entry : std::filesystem::directory_iterator(Assets / folder))
      authored += textOf(entry.path());
  for (const std::string& name : namesIn(Assets / "prefabs", ".prefab.json")) {
    const bool named = authored.find("\"prefab:" + name + "\"") != std::string::npos ||
                       authored.find("\"prefab\": \"" + name + "\"") != std::string::npos;
    EXPECT_TRUE(named) << name;
  }
  for (const std::string& name : namesIn(Assets / "upgrades", ".asset.json"))
    EXPECT_NE(authored.find("\"asset:upgrades/" + name + "\""), std::string::npos) << name;
}

// The default list: slot 0 is the list's unused first place, every other slot
// names a shipped scene, and there are at least ten levels.
TEST_F(ShippedAssetsTest, TheDefaultLevelListNamesShippedScenes) {
  const auto list = plat::Resources::load<TheGame::Scripts::LevelListScriptable>("DefLevelList");
  ASSERT_NE(list, nullptr) << problems();
  ASSERT_GE(list->levels.size(), 11u);
  EXPECT_EQ(list->levels[0].scenePath, "");
  for (std::size_t i = 1; i < list->levels.size(); ++i)
    EXPECT_TRUE(std::filesystem::exists(Assets / "scenes" / (list->levels[i].scenePath + ".scene.json")))
        << "slot " << i << ": " << list->levels[i].scenePath;
}

}  // namespace
}  // namespace app::test
