/*
 * Brings the process from parsed options to a loaded start scene, mostly by setting process-wide
 * state in the platform library. Later steps build on earlier ones: the settings file is found in
 * the asset folder, and the settings name the scene. A failure returns at once and leaves the
 * earlier steps in effect.
 */
#include "app/game_startup.hpp"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/program_types.hpp"
#include "base/log.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/core/random.hpp"
#include "platform/io/files.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdk/sdk.hpp"
#include "platform/sdk/sdk_journal.hpp"

namespace app {

namespace {

void prepareDataFolder(const GameOptions& options) {
  if (!options.dataFolder.empty()) plat::Files::setPersistentDataPath(options.dataFolder);
  // Read back rather than taken from the options, so the default folder is created as well when
  // none was given.
  const std::filesystem::path& folder = plat::Files::persistentDataPath();
  try {
    plat::Files::createDirectory(folder);
  } catch (const std::filesystem::filesystem_error& e) {
    base::Log::error("[Startup] the data folder \"" + folder.string() + "\" cannot be made (" +
                     e.code().message() + "); progress and settings will not be saved");
  }
}

void configureStandIns(const GameOptions& options) {
  // A person closes a fake advertisement with its buttons; the bot has none to press.
  plat::Sdk::localAds().settings().closeDelay = options.autoplay ? 0.0f : -1.0f;
  plat::Sdk::localHaptics().supported = false;
  plat::SdkJournal::setWriteToFile(options.journal);
}

}  // namespace

bool prepareGame(const GameOptions& options, const std::filesystem::path& assetFolder) {
  plat::AssetFolder::setPath(assetFolder);
  prepareDataFolder(options);
  if (!plat::ProjectSettings::load(assetFolder / "project.json")) return false;
  // The types must be known before loadScene below, since the scene's data names them.
  registerProgramTypes();
  if (!hasGameplay()) base::Log::warning("[Startup] this build has no gameplay: levels cannot be played");
  configureStandIns(options);
  // Seeding before the scene loads makes draws during loading repeatable too. Without a seed the
  // generator is left alone, although the bot still uses its default.
  if (options.seed) plat::Random::initState(*options.seed);
  const std::string& scene = plat::ProjectSettings::startScene();
  if (scene.empty()) {
    base::Log::error("[Startup] the project settings name no start scene");
    return false;
  }
  return plat::SceneManager::loadScene(scene);
}

}  // namespace app
