/*
 * Checks that the type names in authored scene, prefab and asset JSON resolve to the shell's
 * components and scriptables, and that the shipped popups and start-up scene load with their parts
 * in place. The first test writes its own small asset set into the fixture's empty folder; the
 * other two switch to the repository's assets before they load anything. Those two end by
 * searching the captured log for errors, so a problem that is only logged fails them as well.
 */
#include "shell/shell_types.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/component_type.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "shell/ads/banner_background_mono.hpp"
#include "shell/analytics/controller_app_analytics.hpp"
#include "shell/levels/level_list_scriptable.hpp"
#include "shell/levels/loading_mono.hpp"
#include "shell/levels/prefab_references.hpp"
#include "shell/startup/preload.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

class ShellTypesTest : public ShellTest {
 protected:
  // Replaces the empty test folder that ShellTest::SetUp selected, so it must run before the first
  // load of a test.
  static void useShippedAssets() {
    plat::AssetFolder::setPath(std::filesystem::path(NUV_SOURCE_DIR) / "assets");
    plat::Resources::resetForTests();
  }
  bool anyError() {
    for (const base::LogLine& line : log().lines())
      if (line.level == base::LogLevel::Error) return true;
    return false;
  }
};

TEST_F(ShellTypesTest, AuthoredDataNamesTheShellsScriptsAndAssets) {
  // The level scene refers to this prefab as prefab:Coin, so the file has to exist before
  // loadScene.
  writeAsset("prefabs/Coin.prefab.json", R"({"name": "Coin"})");
  writeAsset("resources/DefLevelList.asset.json",
             R"({"levels": [{"scenePath": ""}, {"scenePath": "Level01"}]})");
  writeAsset("scenes/Level01.scene.json", R"([
    {"name": "Level", "components": [{"type": "PrefabReferences", "coinEntity": "prefab:Coin"}]}])");
  ASSERT_TRUE(plat::SceneManager::loadScene("Level01"));
  auto* references = plat::findObjectOfType<PrefabReferences>();
  ASSERT_NE(references, nullptr);
  ASSERT_TRUE(references->coinEntity);
  EXPECT_EQ(references->coinEntity->name(), "Coin");
  const auto list = plat::Resources::load<LevelListScriptable>("DefLevelList");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->levels.size(), 2u);
  // Slot 0 holds the empty path, so the first real level is at index 1.
  EXPECT_EQ(static_cast<const std::string&>(list->levels[1]), "Level01");

  for (const char* name : {"Preload", "ControllerAppAnalytics", "PrefabReferences", "LoadingMono",
                           "SceneLoaderMono", "BannerBackgroundMono", "VibrationManager"})
    EXPECT_NE(plat::ComponentRegistry::find(name), nullptr) << name;
}

TEST_F(ShellTypesTest, TheShippedPopupsAreComplete) {
  useShippedAssets();
  const auto* loading = plat::Resources::load<LoadingMono>("LoadingPopup");
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->bar);
  EXPECT_TRUE(loading->canvas);
  struct Case {
    const char* name;
    std::size_t buttons;
  };
  // The button count is compared exactly: an added button fails the test just as a missing one
  // does.
  for (const Case c :
       {Case{"FakeInterAdPopup", 1}, Case{"FakeRewardAdPopup", 2}, Case{"FakeBannerAdPopup", 0}}) {
    const plat::GameObject* popup = plat::Resources::load(c.name);
    ASSERT_NE(popup, nullptr) << c.name;
    EXPECT_NE(popup->getComponent<plat::Canvas>(), nullptr) << c.name;
    EXPECT_EQ(popup->getComponentsInChildren<plat::Button>(true).size(), c.buttons) << c.name;
  }
  EXPECT_FALSE(anyError());
}

TEST_F(ShellTypesTest, TheShippedStartUpSceneStartsTheServices) {
  useShippedAssets();
  ASSERT_TRUE(plat::SceneManager::loadScene("Preload"));
  EXPECT_NE(plat::findObjectOfType<Preload>(), nullptr);
  EXPECT_TRUE(ControllerAppAnalytics::Instance);
  EXPECT_NE(plat::findObjectOfType<Services::Ads::BannerBackgroundMono>(), nullptr);
  // The scene's objects are expected right after the load, the advertisements only after three
  // frames.
  frames(3);
  EXPECT_TRUE(ads().hasStarted());
  EXPECT_TRUE(ads().bannerVisible());
  EXPECT_NE(plat::findObjectOfType<plat::Canvas>(), nullptr);
  EXPECT_FALSE(anyError());
}

}  // namespace
}  // namespace TheGame::Scripts::test
