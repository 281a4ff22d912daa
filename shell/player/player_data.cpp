#include "shell/player/player_data.hpp"

namespace TheGame::Scripts {

NuvakLib::DataManagement::SaveFile& PlayerData::File() {
  if (!saveFile) saveFile = NuvakLib::DataManagement::SaveFile::Load(std::string(fileName), backupNumber);
  return *saveFile;
}

}  // namespace TheGame::Scripts
