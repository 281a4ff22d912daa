/*
 * Keeps one save file object for all the accessors: File opens it on first use, and Save writes
 * that same object.
 */
#include "shell/player/player_data.hpp"

#include <filesystem>

#include "base/log.hpp"

namespace TheGame::Scripts {

NuvakLib::DataManagement::SaveFile& PlayerData::File() {
  if (!saveFile) saveFile = NuvakLib::DataManagement::SaveFile::Load(std::string(fileName), backupNumber);
  return *saveFile;
}

bool PlayerData::Save() {
  try {
    File().Save();
    return true;
  } catch (const std::filesystem::filesystem_error& e) {
    // Only filesystem errors become a false result; other exceptions reach the caller.
    base::Log::error(std::string("[PlayerData] the player data could not be saved (") + e.what() +
                     "); it stays in memory until a save succeeds");
    return false;
  }
}

}  // namespace TheGame::Scripts
