/*
 * Tests the chosen level list in two passes: first the arithmetic that maps level numbers to
 * slots, then the loading of the first few scenes. A run without a list passes at once, and a
 * broken rule ends in fail().
 */
#include "fuzz/level_list_checks.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "fuzz/fuzz_support.hpp"
#include "platform/scene/scene_manager.hpp"
#include "shell/levels/custom_scene_manager.hpp"

namespace fuzz {

namespace {

// A name with a slash could point out of the scenes folder, so it is refused before the file is
// looked up.
bool isSceneOfAssetFolder(const std::string& name) {
  std::error_code ignored;
  return name.find('/') == std::string::npos &&
         std::filesystem::is_regular_file(assetFolder() / "scenes" / (name + ".scene.json"), ignored);
}

}  // namespace

void checkLevelList() {
  using TheGame::Scripts::CustomSceneManager;
  const auto list = CustomSceneManager::LoadLevelList();
  if (!list) return;
  const auto slots = static_cast<std::int32_t>(list->levels.size());
  if (slots < 2) fail("a level list of fewer than two slots was chosen");
  // The numbers sit around the wrap point. With 4 slots they are 1, 2, 3, 4, 5, 11, 1000 and the
  // largest integer, and each must give slot 1, 2 or 3.
  for (const std::int32_t level :
       {1, 2, slots - 1, slots, slots + 1, slots + 7, 1000, std::numeric_limits<std::int32_t>::max()}) {
    const std::int32_t slot = CustomSceneManager::FixLevelNumber(level, slots);
    if (slot < 1 || slot >= slots)
      fail("level " + std::to_string(level) + " plays slot " + std::to_string(slot) + " of " +
           std::to_string(slots));
  }
  // At most slots 1 to 3 are loaded, however long the list is.
  for (std::int32_t slot = 1; slot < std::min(slots, 4); ++slot) {
    const std::string& scene = list->levels[static_cast<std::size_t>(slot)].ScenePath();
    if (plat::SceneManager::loadScene(scene) && !isSceneOfAssetFolder(scene))
      fail("the level scene \"" + scene + "\" loaded from outside the asset folder's scenes");
  }
}

}  // namespace fuzz
