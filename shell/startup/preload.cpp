/*
 * Brings the program up at start: the stored data is migrated before the player data is loaded,
 * vibration and the services follow, and a coroutine opens the level later. The version number is
 * raised only once the migrated data has been saved, so a failed write leads to another attempt.
 */
#include "shell/startup/preload.hpp"

#include <algorithm>
#include <exception>

#include "base/log.hpp"
#include "platform/core/application.hpp"
#include "platform/core/wait.hpp"
#include "platform/io/prefs.hpp"
#include "shell/haptics/vibration_manager.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"
#include "shell/startup/service_provider.hpp"

namespace TheGame::Scripts {

namespace {
constexpr const char* DataVersionKey = "preload_version";
}

std::int32_t Preload::CurrentDataVersion() {
  return plat::Prefs::getInt(DataVersionKey, newInstallDataVersion);
}

void Preload::SetCurrentDataVersion(std::int32_t version) { plat::Prefs::setInt(DataVersionKey, version); }

void Preload::UpdateVersion(std::int32_t fromVersion, std::int32_t) {
  // With version 0 stored, an unlocked level of 0 becomes 1, while a level of 5 stays 5 through
  // the max.
  if (fromVersion >= VersionLevelStartsFrom1) return;
  CustomSceneManager::SetLastUnlockedLevel(std::max(CustomSceneManager::LastUnlockedLevel(), 1));
  // Saved before the new version is: a run that ended before the next save would
  // otherwise never migrate again and keep level 0 for good. A refused write
  // throws, so that the version is not raised.
  PlayerData::File().Save();
}

void Preload::MigrateDataVersion() {
  const std::int32_t version = CurrentDataVersion();
  if (version == buildDataVersion) return;
  // A new installation (-1) has nothing to migrate and goes straight to storing version 1.
  if (version != newInstallDataVersion) {
    try {
      UpdateVersion(version, buildDataVersion);
    } catch (const std::exception& e) {
      base::Log::error(std::string("[Preload] the migrated player data could not be saved (") + e.what() +
                       "); the migration runs again at the next start");
      return;
    }
  }
  SetCurrentDataVersion(buildDataVersion);
  plat::Prefs::save();
}

void Preload::awake() {
  MigrateDataVersion();
  plat::Application::setTargetFrameRate(60);
  PlayerData::Load();
  Services::VibrationManager::TouchInstance();
  ServiceProvider::LoadServices();
}

base::Enumerator Preload::start() {
  const plat::WaitSeconds wait{FirstLevelDelay};
  // The coroutine is suspended here, so awake's work is not held up by the delay.
  co_yield wait;
  CustomSceneManager::LoadLastUnlockedLevel();
}

}  // namespace TheGame::Scripts
