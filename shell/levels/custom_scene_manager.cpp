/*
 * Turns a level number into a scene load. The number becomes the current level, is mapped to a
 * slot of the run's list, and the slot's scene goes to a loader object, which later reports
 * success or failure back here. The state is static, so the chosen list and the replay order
 * outlast scene changes. A failed level scene moves the flow on to the next level until as many
 * loads have failed in a row as the list has slots.
 */
#include "shell/levels/custom_scene_manager.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/log.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/resources.hpp"
#include "platform/text/parse_int.hpp"
#include "shell/constants/resources_path.hpp"
#include "shell/levels/scene_loader_mono.hpp"
#include "shell/player/player_data.hpp"
#include "shell/remote/remote_config_wrapper.hpp"
#include "shell/shell_exception.hpp"

namespace TheGame::Scripts {

namespace {

// A key in the saved player data: renaming it would make existing saves read as level 1.
constexpr const char* LastUnlockedLevelKey = "last_unlocked_level";

// The items of a comma-separated list, or none when one does not parse.
std::optional<std::vector<std::int32_t>> ParseItems(std::string_view text) {
  // Never empty on success, as each pass adds an item or gives up; a trailing comma hands the
  // parser an empty last piece.
  std::vector<std::int32_t> items;
  std::size_t begin = 0;
  while (true) {
    const std::size_t comma = text.find(',', begin);
    const std::optional<std::int32_t> item =
        plat::tryParseInt32(text.substr(begin, comma == std::string_view::npos ? text.npos : comma - begin));
    if (!item) return std::nullopt;
    items.push_back(*item);
    if (comma == std::string_view::npos) return items;
    begin = comma + 1;
  }
}

}  // namespace

std::int32_t CustomSceneManager::LastUnlockedLevel() {
  return PlayerData::File().GetInt(LastUnlockedLevelKey, 1);
}

void CustomSceneManager::SetLastUnlockedLevel(std::int32_t level) {
  PlayerData::File().SetInt(LastUnlockedLevelKey, level);
}

void CustomSceneManager::LevelComplete() {
  // The maximum keeps a replayed level from lowering the progress: with 7 unlocked, completing 3
  // leaves 7, and completing 7 gives 8.
  SetLastUnlockedLevel(std::max(LastUnlockedLevel(), currentLevel + 1));
  PlayerData::Save();
}

void CustomSceneManager::LoadLevelScene(std::int32_t levelNo) {
  if (levelNo < 1) {
    base::Log::warning("[CustomSceneManager] level " + std::to_string(levelNo) +
                       " does not exist; loading level 1");
    levelNo = 1;
  }
  // Set before the list is fetched, so it changes even when no list is usable. `SceneLoadFailed`
  // later works out the expected scene from it.
  currentLevel = levelNo;
  const std::shared_ptr<LevelListScriptable> list = LoadLevelList();
  if (!list) return;
  const std::int32_t slot = FixLevelNumber(levelNo, static_cast<std::int32_t>(list->levels.size()));
  LoadScene(list->levels[static_cast<std::size_t>(slot)].ScenePath());
}

std::shared_ptr<LevelListScriptable> CustomSceneManager::LoadLevelList() {
  if (changedLevelList) return changedLevelList;
  std::shared_ptr<LevelListScriptable> list = GetRemoteLevelList();
  if (!list) list = DefaultLevelList();
  // A null list stored here does not satisfy the test at the top, so the next call chooses again.
  changedLevelList = list;
  return list;
}

std::shared_ptr<LevelListScriptable> CustomSceneManager::GetRemoteLevelList() {
  const std::string& order = GrennixHelper::RemoteConfigWrapper::LevelOrder();
  if (order.empty()) return nullptr;
  const std::optional<std::vector<std::int32_t>> items = ParseItems(order);
  if (!items) {
    base::Log::warning("[CustomSceneManager] remote level_order \"" + order +
                       "\" does not parse; the default level list is used");
    return nullptr;
  }
  const std::shared_ptr<LevelListScriptable> defaults = DefaultLevelList();
  if (!defaults) return nullptr;
  // At least 2, because `DefaultLevelList` refuses shorter lists; the remainders below therefore
  // never divide by zero.
  const auto len = static_cast<std::int32_t>(defaults->levels.size());
  auto list = std::make_shared<LevelListScriptable>();
  // One slot more than there are items: slot 0 stays empty and the first item becomes level 1.
  list->levels.resize(items->size() + 1);
  for (std::size_t i = 0; i < items->size(); ++i) {
    const std::int32_t item = (*items)[i];
    // Slot 0 is no level, and a negative item names no slot at all.
    if (item <= 0 || item % len == 0) {
      base::Log::warning("[CustomSceneManager] remote level_order \"" + order + "\" names slot " +
                         std::to_string(item) + ", which is no level of the " + std::to_string(len) +
                         " slots of the default list; the default level list is used");
      return nullptr;
    }
    // Items past the end wrap around: with 5 default slots, item 7 takes slot 2, while 5 and 10
    // were rejected above.
    list->levels[i + 1] = defaults->levels[static_cast<std::size_t>(item < len ? item : item % len)];
  }
  return list;
}

std::int32_t CustomSceneManager::FixLevelNumber(std::int32_t levelNo, std::int32_t nLevelsInLevelList) {
  const std::int32_t n = nLevelsInLevelList;
  if (levelNo < 0 || n < 2)
    throw ShellException("CustomSceneManager::FixLevelNumber: level " + std::to_string(levelNo) +
                         " in a list of " + std::to_string(n) + " slots (at least 2 are needed)");
  if (levelNo < n) return levelNo;
  // Built once and kept, so a given level number replays the same slot for the rest of the run.
  if (!randomLevels) {
    // The generator the whole game draws from: every later draw follows from this seed.
    plat::Random::initState(20);
    // Leaves the early levels out of the replay: 30 slots give a start of 10 and replay 10 to 29,
    // 8 slots give 4 and replay 4 to 7. Slot 0 is never included.
    const std::int32_t start = std::max(std::min(n / 2, 10), 1);
    std::vector<std::int32_t> order;
    for (std::int32_t slot = start; slot < n; ++slot) order.push_back(slot);
    const auto count = static_cast<std::int32_t>(order.size());
    for (std::int32_t i = 0; i < count; ++i) {
      // Each position swaps with one drawn from the whole order. Swapping keeps each slot in the
      // order exactly once, but changing the number or sequence of draws would change the replay
      // order.
      const std::int32_t j = plat::Random::range(0, count);
      std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
    randomLevels = std::move(order);
  }
  // With 30 slots the order has 20 entries, so level 30 plays entry 10, level 40 entry 0, and the
  // cycle repeats every 20 levels.
  return (*randomLevels)[static_cast<std::size_t>(levelNo % static_cast<std::int32_t>(randomLevels->size()))];
}

void CustomSceneManager::LoadScene(const std::string& sceneName) {
  plat::GameObject& loader = plat::GameObject::create("SceneLoader");
  // The name is assigned after the component has been added, so it may be read only from `start`
  // on.
  loader.addComponent<SceneLoaderMono>().sceneName = sceneName;
}

void CustomSceneManager::SceneLoadFailed(const std::string& sceneName) {
  if (currentLevel < 1 || !changedLevelList) return;
  const auto slots = static_cast<std::int32_t>(changedLevelList->levels.size());
  // Repeats the mapping of `LoadLevelScene` with the same list and replay order, so it finds the
  // slot that was tried. A report about another scene is ignored.
  const std::int32_t slot = FixLevelNumber(currentLevel, slots);
  if (changedLevelList->levels[static_cast<std::size_t>(slot)].ScenePath() != sceneName) return;
  const std::string level = "level " + std::to_string(currentLevel) + " (scene \"" + sceneName + "\")";
  // With 4 slots, the first three failures in a row each move on and the fourth stops the flow.
  // `SceneLoaded` sets the count back to 0.
  if (++failedLevelLoads >= slots) {
    base::Log::error("[CustomSceneManager] " + level +
                     " cannot be loaded either; no level of the list loads, so " + "the level flow stops");
    return;
  }
  base::Log::error("[CustomSceneManager] " + level + " cannot be loaded; level " +
                   std::to_string(currentLevel + 1) + " is loaded instead");
  // Goes through the normal load, so `currentLevel` advances past the failed level.
  LoadNextLevel();
}

std::shared_ptr<LevelListScriptable> CustomSceneManager::DefaultLevelList() {
  std::shared_ptr<LevelListScriptable> list =
      plat::Resources::load<LevelListScriptable>(ResourcesPath::DefLevelList);
  // The minimum of two slots also keeps `FixLevelNumber` from throwing for lists loaded here.
  if (!list || list->levels.size() < 2) {
    base::Log::error(std::string("[CustomSceneManager] the default level list \"") +
                     std::string(ResourcesPath::DefLevelList) + "\" is " +
                     (list ? "shorter than two slots (slot 0 and one level)" : "missing") +
                     "; no level can be loaded");
    return nullptr;
  }
  return list;
}

}  // namespace TheGame::Scripts
