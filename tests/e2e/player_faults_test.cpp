#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/log.hpp"
#include "tests/e2e/autoplay_run.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace app::test {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

/// The newest file of the player's save ring.
fs::path newestSave(const fs::path& data) {
  fs::path newest;
  for (const auto& entry : fs::directory_iterator(data / "Save" / "player_data"))
    if (newest.empty() || entry.last_write_time() > fs::last_write_time(newest)) newest = entry.path();
  return newest;
}

/// One level on `data`, the log captured.
struct LoggedRun {
  AutoplayRun run;
  base::LogCapture log;
};

void playOneLevel(LoggedRun& out, const fs::path& data, const fs::path& assets = NUV_ASSETS) {
  out.run = runAutoplay(data, {"--levels", "1"}, assets);
}

// A damaged file in the data folder at start: the game starts with what
// survives, says so, and plays.
TEST(PlayerFaults, ADamagedSaveOrPreferenceFileIsReportedAndTheGamePlaysOn) {
  struct Case {
    const char* name;
    fs::path (*file)(const fs::path& data);
    const char* logged;
  };
  const Case cases[] = {
      // The ring's older file still holds the progress of the level before.
      {"newest save", newestSave, "File Corrupted"},
      {"preferences", [](const fs::path& data) { return data / "prefs.json"; }, "is corrupt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::testing::TempFolder data;
    ASSERT_EQ(runAutoplay(data.path(), {"--levels", "2"}).exitCode, 0);
    write(c.file(data.path()), "{\"stringIntSerializedDic\": [1, 2");

    LoggedRun second;
    playOneLevel(second, data.path());
    EXPECT_TRUE(second.log.contains(c.logged));
    ASSERT_EQ(second.run.exitCode, 0);
    ASSERT_EQ(second.run.levels().size(), 1u);
  }
}

// A level list slot naming a scene that does not exist: a clear error naming
// it, and the flow goes on with the next level.
TEST(PlayerFaults, AMissingSceneInTheLevelListGivesWayToTheNextLevel) {
  plat::testing::TempFolder assets, data;
  fs::copy(NUV_ASSETS, assets.path(), fs::copy_options::recursive);
  write(assets.path() / "resources" / "DefLevelList.asset.json",
        R"({"levels": [{"scenePath": ""}, {"scenePath": "NoSuchLevel"}, {"scenePath": "Level01"}]})");

  LoggedRun run;
  playOneLevel(run, data.path(), assets.path());
  EXPECT_TRUE(run.log.contains("NoSuchLevel"));
  ASSERT_EQ(run.run.exitCode, 0);
  ASSERT_EQ(run.run.levels().size(), 1u);
  EXPECT_EQ(run.run.levels()[0]["level"], 2);
}

// A data folder that cannot be made (a file stands in its path): a clear
// error, and the game plays without saving.
TEST(PlayerFaults, ADataFolderThatCannotBeWrittenIsReportedAndTheGamePlays) {
  plat::testing::TempFolder parent;
  write(parent.path() / "file", "not a folder");

  LoggedRun run;
  playOneLevel(run, parent.path() / "file" / "data");
  EXPECT_TRUE(run.log.contains("the data folder"));
  ASSERT_EQ(run.run.exitCode, 0);
  EXPECT_EQ(run.run.levels().size(), 1u);
}

}  // namespace
}  // namespace app::test
