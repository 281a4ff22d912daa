#pragma once
// The player's saved progress and settings: a facade over the save file
// "player_data" (a ring of two files), opened at first use. Reading an absent
// value stores its default in memory; setters change memory only; nothing
// reaches the disk before Save.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/save/save_file.hpp"

namespace TheGame::Scripts {

class PlayerData {
 public:
  static constexpr std::string_view fileName = "player_data";
  static constexpr std::int32_t backupNumber = 2;

  /// Consecutive failed level ends, in memory only (gameplay counts them).
  static inline std::int32_t failCount = 0;

  /// The open save file (opened here on first use).
  static NuvakLib::DataManagement::SaveFile& File();
  /// Opens the save file unless it is open.
  static void Load() { File(); }
  /// Writes the data. A disk that refuses the write is logged and the data stay
  /// in memory (the next save tries again), so that play goes on; false then.
  static bool Save();
  /// Deletes the saved files and empties the data.
  static void Reset() { File().Reset(); }
  static std::string Dump() { return File().Dump(); }

  static bool SoundOn() { return File().GetBool("sound_on", true); }
  static void SetSoundOn(bool value) { File().SetBool("sound_on", value); }
  static bool MusicOn() { return File().GetBool("music_on", true); }
  static void SetMusicOn(bool value) { File().SetBool("music_on", value); }
  static bool VibrationOn() { return File().GetBool("vibration_on", true); }
  static void SetVibrationOn(bool value) { File().SetBool("vibration_on", value); }
  static bool AdsRemoved() { return File().GetBool("ads_removed", false); }
  static void SetAdsRemoved(bool value) { File().SetBool("ads_removed", value); }
  static std::int32_t Currency() { return File().GetInt("currency", 0); }
  static void SetCurrency(std::int32_t value) { File().SetInt("currency", value); }
  static std::int32_t HookUpgradeLevel() { return File().GetInt("Hook_Level", 0); }
  static void SetHookUpgradeLevel(std::int32_t value) { File().SetInt("Hook_Level", value); }
  static std::int32_t DestructionRadiusLevel() { return File().GetInt("Destruction_Radius_Level", 0); }
  static void SetDestructionRadiusLevel(std::int32_t value) {
    File().SetInt("Destruction_Radius_Level", value);
  }
  static std::int32_t IncomeMultiplierLevel() { return File().GetInt("Income_Multiplier_Level", 0); }
  static void SetIncomeMultiplierLevel(std::int32_t value) {
    File().SetInt("Income_Multiplier_Level", value);
  }

  /// Closes the file (unsaved changes are dropped) and clears the fail count.
  static void ResetForTests() {
    saveFile.reset();
    failCount = 0;
  }

 private:
  static inline std::optional<NuvakLib::DataManagement::SaveFile> saveFile;
};

}  // namespace TheGame::Scripts
