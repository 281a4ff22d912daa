#pragma once
// The level flow: the level being played, the last unlocked level, the level
// list of the run and the loading of a level's scene. Level numbers start at 1
// and keep growing past the end of the list: a number at or past the end plays
// an entry of a fixed shuffled order of the later levels (the replay order).
//
// The level list is chosen once per run, at the first level load: the remote
// "level_order" (comma-separated slots of the default list) when it is usable,
// else the default list, the resources asset "DefLevelList". A list needs at
// least two slots (slot 0 is no level).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/levels/level_list_scriptable.hpp"

namespace TheGame::Scripts {

class CustomSceneManager {
 public:
  class SceneLoaderMono;

  /// The level being played: -1 until the first level load. Changed only by LoadLevelScene.
  static inline std::int32_t currentLevel = -1;
  /// The level list of this run; none until the first level load.
  static inline std::shared_ptr<LevelListScriptable> changedLevelList;
  /// The replay order; none until first needed.
  static inline std::optional<std::vector<std::int32_t>> randomLevels;

  static constexpr float FakeLoadingDuration = 0.15f;

  static std::int32_t CurrentLevel() { return currentLevel; }
  /// Saved as "last_unlocked_level" (default 1); it never decreases.
  static std::int32_t LastUnlockedLevel();
  static void SetLastUnlockedLevel(std::int32_t level);

  /// After a won level: unlocks the next one and saves the player data.
  static void LevelComplete();
  static void LoadLastUnlockedLevel() { LoadLevelScene(LastUnlockedLevel()); }
  static void LoadNextLevel() { LoadLevelScene(currentLevel + 1); }
  static void RestartLevel() { LoadLevelScene(currentLevel); }
  /// Loads level `levelNo` behind the loading popup; a number below 1 loads level
  /// 1 (logged). Without a usable level list nothing is loaded (logged).
  static void LoadLevelScene(std::int32_t levelNo);

  /// The run's level list, chosen at the first call; null (logged, and tried
  /// again at the next call) when no usable list exists.
  static std::shared_ptr<LevelListScriptable> LoadLevelList();
  /// The list the remote order describes, or null: when the order is absent,
  /// empty or names a slot that does not parse or is no level of the default list
  /// (negative, 0 or a multiple of its length), or the default list is unusable.
  static std::shared_ptr<LevelListScriptable> GetRemoteLevelList();
  /// The slot that plays level `levelNo` in a list of `nLevelsInLevelList` slots.
  /// Throws ShellException for a negative number or a list of fewer than 2 slots.
  static std::int32_t FixLevelNumber(std::int32_t levelNo, std::int32_t nLevelsInLevelList);
  /// Loads a scene behind the loading popup (a new "SceneLoader" object).
  static void LoadScene(const std::string& sceneName);

  /// The loader's report of a scene that could not be loaded (the scene manager
  /// has logged why; the old scene stays). When it is the current level's scene,
  /// the flow goes on with the next level (logged), at most once per slot of the
  /// list in a row, so that a list of missing scenes ends (logged) instead of
  /// loading for ever.
  static void SceneLoadFailed(const std::string& sceneName);
  /// The loader's report of a scene loaded.
  static void SceneLoaded() { failedLevelLoads = 0; }
  /// Level scenes that failed to load in a row.
  static inline std::int32_t failedLevelLoads = 0;

  static void ResetForTests() {
    currentLevel = -1;
    failedLevelLoads = 0;
    changedLevelList.reset();
    randomLevels.reset();
  }

 private:
  /// The default list, or null (logged) when it is missing or has fewer than 2 slots.
  static std::shared_ptr<LevelListScriptable> DefaultLevelList();
};

}  // namespace TheGame::Scripts
