/*
 * Follows a scene load from the request to the removal of its loader, with and without a progress
 * popup, and when scene files are missing or faulty. A test asks CustomSceneManager for a level
 * and then advances frames, since the loader does its work over several of them. The loader and
 * its popup are looked up as objects, so their disappearance marks the end of a load, and the
 * active scene's name tells which level was loaded in the end.
 */
#include "shell/levels/scene_loader_mono.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/find_objects.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/levels/loading_mono.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

class SceneLoaderMonoTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    writeLevels(3);
    writeAsset("scenes/L1.scene.json", R"([{"name": "LevelOneThing"}])");
  }

  // A popup whose authored fill and order the popup's own start-up overrides.
  void writePopup() const {
    // The first test expects order 10 and fill 0, so a popup that kept the authored 3 and 0.7
    // would fail it.
    writeAsset("resources/LoadingPopup.prefab.json", R"({"id": "popup", "name": "LoadingPopup", "rect": {},
      "components": [{"type": "Canvas", "sortingOrder": 3},
                     {"type": "LoadingMono", "bar": "#popup/Bar", "canvas": "#popup"}],
      "children": [{"name": "Bar", "rect": {}, "components": [{"type": "Image", "fillAmount": 0.7}]}]})");
  }

  // Each call searches anew and gives null once the object is gone. Being static, both helpers can
  // be used in the lambdas without captures given to runUntil.
  static LoadingMono* popup() { return plat::findObjectOfType<LoadingMono>(); }
  static CustomSceneManager::SceneLoaderMono* loader() {
    return plat::findObjectOfType<CustomSceneManager::SceneLoaderMono>();
  }
};

TEST_F(SceneLoaderMonoTest, TheBarFillsAQuarterWhileLoadingThenTheRestOverTheFakeDuration) {
  writePopup();
  plat::GameObject::create("OldLevelThing");
  CustomSceneManager::LoadLevelScene(2);
  ASSERT_NE(loader(), nullptr);
  EXPECT_EQ(loader()->gameObject().name(), "SceneLoader");

  std::vector<float> whileLoading;
  std::vector<float> afterLoad;
  // The handle turns false when the popup is destroyed, which ends the loop below.
  plat::Ref<LoadingMono> shown;
  bool seen = false;
  for (int frame = 0; frame < 20 && (!seen || shown); ++frame) {
    // The loop variable hides the fixture's method of the same name, hence this->.
    this->frame(0.05f);
    if (!seen) shown = popup();
    if (!shown) continue;
    seen = true;
    EXPECT_EQ(shown->canvas->sortingOrder(), 10);
    // Until L2 is the active scene a reading belongs to the loading part, from then on to the fake
    // duration.
    const float fill = shown->bar->fillAmount();
    (plat::SceneManager::activeScene().name == "L2" ? afterLoad : whileLoading).push_back(fill);
  }
  ASSERT_FALSE(whileLoading.empty());
  EXPECT_EQ(whileLoading.front(), 0.0f) << "the popup starts empty";
  for (float fill : whileLoading) EXPECT_LE(fill, 0.25f);
  EXPECT_TRUE(std::is_sorted(whileLoading.begin(), whileLoading.end()));
  // 0.05 s frames over 0.15 s: a third of the rest per frame.
  ASSERT_EQ(afterLoad.size(), 3u);
  // Loading leaves the bar at 0.25, and 0.75 / 3 = 0.25 is added per frame: 0.5, 0.75, 1.0.
  EXPECT_NEAR(afterLoad[0], 0.5f, 1e-5f);
  EXPECT_NEAR(afterLoad[1], 0.75f, 1e-5f);
  EXPECT_NEAR(afterLoad[2], 1.0f, 1e-5f);
  EXPECT_EQ(loader(), nullptr) << "the loader removes itself with its popup";
  EXPECT_EQ(plat::findObjectOfType<plat::Image>(), nullptr);
}

TEST_F(SceneLoaderMonoTest, LoaderAndPopupOutliveTheSceneTheyReplace) {
  writePopup();
  plat::Ref<plat::GameObject> old = &plat::GameObject::create("OldLevelThing");
  CustomSceneManager::LoadLevelScene(1);
  ASSERT_TRUE(runUntil([] { return plat::SceneManager::activeScene().name == "L1"; }, 10));
  EXPECT_FALSE(old) << "the old scene is unloaded";
  ASSERT_NE(popup(), nullptr);
  ASSERT_NE(loader(), nullptr);
  EXPECT_EQ(popup()->gameObject().scene(), plat::SceneRegistry::keptScene);
  EXPECT_EQ(loader()->gameObject().scene(), plat::SceneRegistry::keptScene);
  EXPECT_TRUE(runUntil([] { return loader() == nullptr && popup() == nullptr; }, 30));
}

TEST_F(SceneLoaderMonoTest, WithoutThePopupTemplateTheSceneStillLoads) {
  CustomSceneManager::LoadLevelScene(1);
  EXPECT_TRUE(runUntil([] { return plat::SceneManager::activeScene().name == "L1"; }, 10));
  EXPECT_TRUE(log().contains("no \"LoadingPopup\" template"));
  EXPECT_TRUE(runUntil([] { return loader() == nullptr; }, 30));
}

TEST_F(SceneLoaderMonoTest, ALevelWhoseSceneCannotBeLoadedGivesWayToTheNextLevel) {
  // Five slots, so that level 4 exists as the first one with a usable scene after 2 and 3.
  writeLevels(5);
  std::filesystem::remove(assets.path() / "scenes/L2.scene.json");
  // L2 has no file at all, while L3 has one that is refused, so both ways to fail are passed over
  // in one run.
  writeAsset("scenes/L3.scene.json", "[{\"name\": \"broken\", \"colour\": 1}]");
  CustomSceneManager::LoadLevelScene(2);
  ASSERT_TRUE(runUntil([] { return plat::SceneManager::activeScene().name == "L4"; }, 60));
  EXPECT_EQ(CustomSceneManager::CurrentLevel(), 4);
  EXPECT_TRUE(log().contains("level 2 (scene \"L2\") cannot be loaded; level 3 is loaded instead"));
  EXPECT_TRUE(log().contains("level 3 (scene \"L3\") cannot be loaded; level 4 is loaded instead"));
  EXPECT_TRUE(runUntil([] { return loader() == nullptr; }, 30));

  // A scene that is no level's is only reported by the scene manager.
  CustomSceneManager::LoadScene("Elsewhere");
  EXPECT_TRUE(runUntil([] { return loader() == nullptr; }, 30));
  EXPECT_EQ(plat::SceneManager::activeScene().name, "L4");
  EXPECT_EQ(CustomSceneManager::CurrentLevel(), 4);
}

TEST_F(SceneLoaderMonoTest, WhenNoLevelSceneLoadsTheFlowStopsInsteadOfLoadingForEver) {
  // Neither named scene has a file, so the replacement for a failed level fails as well.
  writeAsset("resources/DefLevelList.asset.json",
             R"({"levels": [{"scenePath": ""}, {"scenePath": "Gone1"}, {"scenePath": "Gone2"}]})");
  const plat::Ref<plat::GameObject> old = &plat::GameObject::create("OldLevelThing");
  CustomSceneManager::LoadLevelScene(1);
  // Enough frames for a flow that kept going to log more than the two replacements counted below.
  frames(120);
  EXPECT_EQ(loader(), nullptr);
  EXPECT_EQ(log().count("is loaded instead"), 2) << "one try per slot of the list";
  EXPECT_TRUE(log().contains("no level of the list loads, so the level flow stops"));
  EXPECT_TRUE(old) << "the old scene stays";
}

}  // namespace
}  // namespace TheGame::Scripts::test
