/*
 * Checks the preference store: typed values kept in memory under string keys, written to one JSON
 * file by save() and read back after a restart. A restart is simulated by resetting the store,
 * which drops what is in memory and leaves the file alone, so whatever a test finds afterwards
 * came from disk. The later tests put damaged files in place, or block the folder, and check that
 * the store falls back to defaults, logs the reason and keeps the bad file under another name.
 */
#include "platform/io/prefs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "base/log.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace plat {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
 protected:
  // The data folder is reset first because a path that was already used cannot be changed. The
  // store is reset last, so it starts empty over the new folder.
  void SetUp() override {
    Files::resetPersistentDataPathForTests();
    Files::setPersistentDataPath(temp.path() / "data");
    Prefs::resetForTests();
  }
  void TearDown() override {
    Prefs::resetForTests();
    Files::resetPersistentDataPathForTests();
  }
  // Starts over as a new run of the program would.
  void restart() { Prefs::resetForTests(); }
  // Creates the folder first, because the tests may put a file in place before any save has made
  // it.
  void writeFile(const std::string& text) {
    fs::create_directories(Prefs::filePath().parent_path());
    std::ofstream(Prefs::filePath(), std::ios::binary) << text;
  }

  testing::TempFolder temp;
};

// Each getter returns the default passed to it, or 0 or an empty text when none is given, and
// asking does not create the key.
TEST_F(PrefsTest, AbsentKeysGiveDefaults) {
  EXPECT_EQ(Prefs::getInt("preload_version", -1), -1);
  EXPECT_EQ(Prefs::getInt("nuvak_login"), 0);
  EXPECT_EQ(Prefs::getFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(Prefs::getString("language_code", "en"), "en");
  EXPECT_EQ(Prefs::getString("language_code"), "");
  EXPECT_FALSE(Prefs::hasKey("preload_version"));
  EXPECT_FALSE(fs::exists(Prefs::filePath())) << "reading writes nothing";
}

TEST_F(PrefsTest, SavedValuesSurviveARestart) {
  Prefs::setInt("preload_version", 1);
  Prefs::setInt("big", std::numeric_limits<int>::min());
  Prefs::setFloat("f", 0.1f);
  Prefs::setFloat("whole", 3.0f);
  Prefs::setString("language_code", "zh-CN");
  // Holds a quote and a tab, which JSON has to escape, and a two-byte UTF-8 character.
  Prefs::setString("odd", "quote \" tab \t \xc3\xa9");
  ASSERT_TRUE(Prefs::save());

  restart();
  EXPECT_EQ(Prefs::getInt("preload_version", -1), 1);
  EXPECT_EQ(Prefs::getInt("big"), std::numeric_limits<int>::min());
  EXPECT_EQ(Prefs::getFloat("f"), 0.1f);
  EXPECT_EQ(Prefs::getFloat("whole"), 3.0f);
  EXPECT_EQ(Prefs::getString("language_code"), "zh-CN");
  EXPECT_EQ(Prefs::getString("odd"), "quote \" tab \t \xc3\xa9");
  EXPECT_FALSE(fs::exists(Files::temporaryPathFor(Prefs::filePath())));
}

// Whatever the store accepts comes back unchanged from its file.
TEST_F(PrefsTest, ExtremeFloatsSurviveARestart) {
  // The extremes of the float range at both ends, and a value whose shortest float digits would
  // land on the neighbouring float if read as a double.
  const float cases[] = {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                         7.038531e-26f};
  for (std::size_t i = 0; i < std::size(cases); ++i) Prefs::setFloat("f" + std::to_string(i), cases[i]);
  Prefs::setInt("kept", 1);
  ASSERT_TRUE(Prefs::save());
  restart();
  // Starts before the first read after the restart, so that a complaint about the file would be
  // captured.
  base::LogCapture log;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(Prefs::getFloat("f" + std::to_string(i)), cases[i]);
  EXPECT_EQ(Prefs::getInt("kept"), 1);
  // The streamed message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

// Setting changes memory only; the restart brings back the saved 1, and the key set after the save
// is gone.
TEST_F(PrefsTest, UnsavedChangesAreLostAtRestart) {
  Prefs::setInt("kept", 1);
  ASSERT_TRUE(Prefs::save());
  Prefs::setInt("kept", 2);
  Prefs::setInt("test_mode", 1);
  restart();
  EXPECT_EQ(Prefs::getInt("kept"), 1);
  EXPECT_FALSE(Prefs::hasKey("test_mode"));
}

// A getter of another type gives its default and does not convert, and a setter of another type
// replaces both value and type. The last step relies on 2.0 being written with its fraction: as a
// plain 2 it would come back as an int.
TEST_F(PrefsTest, EachKeyHasOneType) {
  Prefs::setInt("k", 7);
  EXPECT_EQ(Prefs::getFloat("k", -2.0f), -2.0f);
  EXPECT_EQ(Prefs::getString("k", "d"), "d");
  Prefs::setString("k", "text");
  EXPECT_EQ(Prefs::getInt("k", 9), 9);
  EXPECT_EQ(Prefs::getString("k"), "text");
  Prefs::setFloat("k", 2.0f);
  ASSERT_TRUE(Prefs::save());
  restart();
  EXPECT_EQ(Prefs::getInt("k", 9), 9) << "a whole float stays a float on disk";
  EXPECT_EQ(Prefs::getFloat("k"), 2.0f);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
  Prefs::setInt("a", 1);
  Prefs::setString("b", "x");
  Prefs::deleteKey("a");
  // Deleting a key that does not exist is allowed.
  Prefs::deleteKey("never there");
  EXPECT_FALSE(Prefs::hasKey("a"));
  EXPECT_TRUE(Prefs::hasKey("b"));
  ASSERT_TRUE(Prefs::save());
  restart();
  EXPECT_FALSE(Prefs::hasKey("a"));
  EXPECT_TRUE(Prefs::hasKey("b"));
  Prefs::deleteAll();
  EXPECT_FALSE(Prefs::hasKey("b"));
  // Deleting also changes only memory, so it takes a save for the keys to stay away after the
  // restart.
  ASSERT_TRUE(Prefs::save());
  restart();
  EXPECT_FALSE(Prefs::hasKey("b"));
}

TEST_F(PrefsTest, NonFiniteFloatIsRefused) {
  Prefs::setFloat("f", 1.5f);
  base::LogCapture log;
  // A refused value leaves the 1.5 set before in place, both in memory and in the next save.
  Prefs::setFloat("f", std::numeric_limits<float>::quiet_NaN());
  Prefs::setFloat("f", std::numeric_limits<float>::infinity());
  EXPECT_EQ(log.count("not finite"), 2);
  EXPECT_EQ(Prefs::getFloat("f"), 1.5f);
  ASSERT_TRUE(Prefs::save());
  restart();
  EXPECT_EQ(Prefs::getFloat("f"), 1.5f);
}

// The file is JSON, which holds only UTF-8: a key or text that is not UTF-8
// would come back altered after a save, so it is refused.
TEST_F(PrefsTest, TextThatIsNotUtf8IsRefused) {
  Prefs::setString("name", "Zo\xc3\xab");  // valid two-byte character
  base::LogCapture log;
  const struct {
    // The lambdas capture nothing, so they convert to plain function pointers and one table can
    // hold calls to different setters.
    void (*set)();
    const char* key;
  } cases[] = {
      {[] { Prefs::setString("name", "Zo\xeb"); }, "name"},        // lone Latin-1 byte
      {[] { Prefs::setString("name", "a\xc3"); }, "name"},         // cut short
      {[] { Prefs::setString("name", "\xed\xa0\x80"); }, "name"},  // encoded surrogate
      {[] { Prefs::setString("k\xff", "x"); }, "k"},
      {[] { Prefs::setInt("k\xff", 1); }, "k"},
      {[] { Prefs::setFloat("k\xff", 1.0f); }, "k"},
  };
  for (const auto& c : cases) c.set();
  // Three bad texts and three bad keys, the latter once per setter, make six refusals.
  EXPECT_EQ(log.count("not valid UTF-8"), 6);
  EXPECT_EQ(log.count("was not stored"), 6);
  ASSERT_TRUE(Prefs::save());
  restart();
  EXPECT_EQ(Prefs::getString("name"), "Zo\xc3\xab");
  EXPECT_FALSE(Prefs::hasKey("k\xff"));
  // The name with U+FFFD in place of the bad byte must not exist either; it is what a key altered
  // on writing would turn into.
  EXPECT_FALSE(Prefs::hasKey("k\xef\xbf\xbd"));
}

TEST_F(PrefsTest, CorruptFileIsKeptAsideAndReplacedByDefaults) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // One bad member spoils the whole file, even next to a good one. 2147483648 and -2147483649 lie
  // one past either end of int. 1e300 is a valid double and fails only as a float, whereas 1e400
  // already fails in the parser.
  const Case cases[] = {
      {"{\"preload_version\": 1", "line 1"},
      {"", "line 1"},
      {"[1, 2]", "not a JSON object"},
      {"{\"a\": 1, \"b\": true}", "\"b\""},
      {"{\"a\": [1]}", "\"a\""},
      {"{\"a\": null}", "\"a\""},
      {"{\"a\": 2147483648}", "int range"},
      {"{\"a\": -2147483649}", "int range"},
      {"{\"a\": 1e300}", "float range"},
      {"{\"a\": 3.4028236e38}", "float range"},  // past halfway to the next power of two
      {"{\"a\": 1e400}", "number overflow"},
      {"{\"a\": -1e400}", "number overflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    writeFile(c.text);
    restart();
    base::LogCapture log;
    // This first read is what loads the file: the capture began after the restart, and the error
    // still appears in it.
    EXPECT_EQ(Prefs::getInt("preload_version", -1), -1);
    // Stops here unless there is exactly one line, as the checks below index into the list.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, base::LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("prefs.json"), std::string::npos);

    fs::path aside = Prefs::filePath();
    // += adds to the file name itself, where / would add a path component.
    aside += ".corrupt";
    EXPECT_EQ(Files::readAllText(aside), c.text) << "the bad file is kept as it was";
    EXPECT_FALSE(fs::exists(Prefs::filePath()));

    Prefs::setInt("preload_version", 1);
    ASSERT_TRUE(Prefs::save());
    restart();
    EXPECT_EQ(Prefs::getInt("preload_version", -1), 1);
    // Still the one line from the bad file, so loading the replacement logged nothing.
    EXPECT_TRUE(log.lines().size() == 1u) << "the replacement file reads cleanly";
    // Frees the name for the next case; otherwise its file would be put aside as ".corrupt.1" and
    // the check above would miss it.
    fs::remove(aside);
  }
}

TEST_F(PrefsTest, EachCorruptFileIsKeptAsideWithoutReplacingAnEarlierOne) {
  const fs::path first = fs::path(Prefs::filePath()) += ".corrupt";
  const fs::path second = fs::path(Prefs::filePath()) += ".corrupt.1";
  const fs::path third = fs::path(Prefs::filePath()) += ".corrupt.2";
  base::LogCapture log;
  for (const char* text : {"{first", "{second", "{third"}) {
    writeFile(text);
    restart();
    // The read makes the store load the file and move it aside, which clears the place for the
    // next one.
    EXPECT_EQ(Prefs::getInt("a", -1), -1);
  }
  EXPECT_EQ(Files::readAllText(first), "{first");
  EXPECT_EQ(Files::readAllText(second), "{second");
  EXPECT_EQ(Files::readAllText(third), "{third");
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_NE(log.lines()[2].text.find("prefs.json.corrupt.2"), std::string::npos) << log.lines()[2].text;
}

TEST_F(PrefsTest, FileIsOneJsonObjectOfValues) {
  Prefs::setString("language_code", "fr");
  Prefs::setInt("creative_mode_on", 1);
  Prefs::setFloat("half", 0.5f);
  Prefs::setFloat("tenth", 0.1f);
  ASSERT_TRUE(Prefs::save());
  const JsonParseResult parsed = parseJson(*Files::readAllText(Prefs::filePath()));
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  // The float 0.1f widened to double is 0.10000000149011612 and would not equal 0.1 here, so this
  // also checks that the short digits are written.
  EXPECT_EQ(parsed.value,
            Json::parse(R"({"creative_mode_on": 1, "half": 0.5, "language_code": "fr", "tenth": 0.1})"));
}

TEST_F(PrefsTest, FailedSaveIsLoggedAndKeepsValues) {
  // The data folder's place is taken by a plain file.
  fs::create_directories(temp.path());
  // SetUp names this path as the data folder but does not create it, so a file can take its place
  // and the save has nowhere to write.
  std::ofstream(temp.path() / "data") << "not a folder";
  Prefs::setInt("a", 3);
  base::LogCapture log;
  EXPECT_FALSE(Prefs::save());
  EXPECT_TRUE(log.contains("Prefs::save"));
  // The failed save leaves the values in memory.
  EXPECT_EQ(Prefs::getInt("a"), 3);
}

}  // namespace
}  // namespace plat
