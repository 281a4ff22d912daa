/*
 * Checks the player's settings and progress: their defaults, their place in the save file, and
 * when a change reaches the disk. Setters change the data in memory, Save writes them, and
 * ResetForTests drops the memory so that the next getter reads the disk, as after a restart. One
 * test reads the saved JSON directly instead, which pins down the key names that the getters and
 * setters share with existing files.
 */
#include "shell/player/player_data.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/io/files.hpp"
#include "platform/io/json.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using PlayerDataTest = ShellTest;

// The saved text of file `index` of the player's ring, parsed.
plat::Json SavedFile(const std::filesystem::path& data, int index) {
  const auto text = plat::Files::readAllText(data / "Save" / "player_data" /
                                             ("player_data_" + std::to_string(index) + ".data"));
  return text ? plat::parseJson(*text).value : plat::Json();
}

// The value stored under a key in one of the file's maps, or null.
plat::Json Stored(const plat::Json& file, const char* map, const std::string& key) {
  // A map is saved as two arrays in the same order, so the value for keys[i] is values[i].
  const plat::Json& keys = file[map]["keys"];
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return file[map]["values"][i];
  return nullptr;
}

TEST_F(PlayerDataTest, EveryValueHasItsKeyAndDefault) {
  EXPECT_TRUE(PlayerData::SoundOn());
  EXPECT_TRUE(PlayerData::MusicOn());
  EXPECT_TRUE(PlayerData::VibrationOn());
  EXPECT_FALSE(PlayerData::AdsRemoved());
  EXPECT_EQ(PlayerData::Currency(), 0);
  EXPECT_EQ(PlayerData::HookUpgradeLevel(), 0);
  EXPECT_EQ(PlayerData::DestructionRadiusLevel(), 0);
  EXPECT_EQ(PlayerData::IncomeMultiplierLevel(), 0);
  // Each new value differs from its default, and the numbers also differ from one another, so a
  // setter that stored nothing, or a number stored under another one's key, would show.
  PlayerData::SetSoundOn(false);
  PlayerData::SetMusicOn(false);
  PlayerData::SetVibrationOn(false);
  PlayerData::SetAdsRemoved(true);
  PlayerData::SetCurrency(150);
  PlayerData::SetHookUpgradeLevel(2);
  PlayerData::SetDestructionRadiusLevel(3);
  PlayerData::SetIncomeMultiplierLevel(4);
  PlayerData::Save();

  // The first save goes to file 0 of the ring.
  const plat::Json file = SavedFile(data.path(), 0);
  struct Case {
    const char* map;
    const char* key;
    plat::Json value;
  };
  const Case cases[] = {
      {"stringBoolSerializedDic", "sound_on", false},
      {"stringBoolSerializedDic", "music_on", false},
      {"stringBoolSerializedDic", "vibration_on", false},
      {"stringBoolSerializedDic", "ads_removed", true},
      {"stringIntSerializedDic", "currency", 150},
      {"stringIntSerializedDic", "Hook_Level", 2},
      {"stringIntSerializedDic", "Destruction_Radius_Level", 3},
      {"stringIntSerializedDic", "Income_Multiplier_Level", 4},
  };
  for (const Case& c : cases) EXPECT_EQ(Stored(file, c.map, c.key), c.value) << c.key;
}

TEST_F(PlayerDataTest, ChangesReachTheDiskOnlyThroughSave) {
  PlayerData::SetCurrency(75);
  PlayerData::ResetForTests();
  EXPECT_EQ(PlayerData::Currency(), 0) << "an unsaved change is lost with the run";
  PlayerData::SetCurrency(75);
  PlayerData::Save();
  PlayerData::ResetForTests();
  EXPECT_EQ(PlayerData::Currency(), 75);
  EXPECT_EQ(PlayerData::File().fileName, "player_data");
  EXPECT_EQ(PlayerData::File().backupNumber, 2);
}

TEST_F(PlayerDataTest, ASaveTheDiskRefusesIsLoggedAndTheDataStayForTheNextSave) {
  // A plain file under the folder's name keeps the folder from being created, which makes the save
  // fail.
  writeData("Save", "a file where the save folder belongs");
  PlayerData::SetCurrency(40);
  EXPECT_FALSE(PlayerData::Save());
  EXPECT_TRUE(log().contains("[PlayerData] the player data could not be saved"));
  EXPECT_EQ(PlayerData::Currency(), 40);

  std::filesystem::remove(data.path() / "Save");
  // The currency is not set again: this save must write what was kept from the refused one.
  EXPECT_TRUE(PlayerData::Save());
  PlayerData::ResetForTests();
  EXPECT_EQ(PlayerData::Currency(), 40);
}

TEST_F(PlayerDataTest, ResetDeletesTheSavedData) {
  PlayerData::SetCurrency(10);
  PlayerData::Save();
  PlayerData::Reset();
  EXPECT_EQ(PlayerData::Currency(), 0);
  // The zero above could come from memory alone; dropping the memory makes the next read show that
  // the saved data are gone as well.
  PlayerData::ResetForTests();
  EXPECT_EQ(PlayerData::Currency(), 0) << "nothing left on the disk";
}

}  // namespace
}  // namespace TheGame::Scripts::test
