/*
 * Takes SaveFile through saves and loads in a temporary folder and checks both the store and the
 * bytes on disk. A store holds typed maps; Save advances fileIdx, wraps it within a ring of
 * backupNumber files and writes NAME_INDEX.data under Save/NAME. Load tries the files of that
 * folder from the newest to the oldest and skips damaged ones, so write times decide what is read.
 * Many tests therefore place files by hand with FileText and WriteText and set their order with
 * SetAge.
 */
#include "foundation/save/save_file.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/log.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json.hpp"
#include "tests/foundation/foundation_test.hpp"
#include "tests/platform/io/crash_points.hpp"

namespace {

namespace fs = std::filesystem;
using NuvakLib::DataManagement::SaveFile;

// Kept in the order in which the store writes its maps, because the test of the on-disk form
// compares whole files as text.
const std::vector<std::string> kMapNames = {
    "stringStringSerializedDic",         "stringIntSerializedDic",
    "stringFloatSerializedDic",          "stringBoolSerializedDic",
    "stringLongSerializedDic",           "stringStringListSerializedDic",
    "stringIntListSerializedDic",        "stringFloatListSerializedDic",
    "stringLongListSerializedDic",       "stringBoolListSerializedDic",
    "stringToStringStringSerializedDic", "stringToStringIntSerializedDic",
    "stringToStringFloatSerializedDic",  "stringToStringBoolSerializedDic",
};

// The text of a store whose maps are empty except those given, in file order.
std::string FileText(const std::vector<std::pair<std::string, std::string>>& maps, const std::string& tail) {
  std::string text = "{";
  for (const std::string& name : kMapNames) {
    // A map that isn't given is written empty. A given name that isn't in kMapNames is dropped
    // silently, so a misspelt one would leave a test checking an empty map.
    std::string body = R"({"keys":[],"values":[]})";
    for (const auto& [n, b] : maps)
      if (n == name) body = b;
    text += "\"" + name + "\":" + body + ",";
  }
  // Each map ends in a comma, so tail must hold at least one member for the text to be valid JSON.
  return text + tail + "}";
}

// Reads the bytes unchanged. A file that can't be opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the file and closes it before returning, so a Load right after sees the whole text. The
// file gets the current time, which makes it the newest unless SetAge moves it or the others.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Backdates a file, so that the order of two files doesn't hang on whether they were written
// within the same clock tick.
void SetAge(const fs::path& path, int secondsAgo) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
}

class SaveFileTest : public NuvakLib::test::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The test name and the process id keep tests running side by side out of each other's
    // folders. A folder left by an earlier run with the same id is cleared below.
    root =
        fs::temp_directory_path() /
        ("foundation_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    // The save folder is derived from this path, so it must be set before a test loads or saves.
    plat::Files::setPersistentDataPath(root);
  }
  void TearDown() override {
    FoundationTest::TearDown();
    fs::remove_all(root);
  }
  fs::path Folder(const std::string& name = "player_data") const { return root / "Save" / name; }
  // Spells the path out by hand instead of asking SaveFile, so that a change of the layout on disk
  // is noticed. File(1) is Save/player_data/player_data_1.data below root.
  fs::path File(int idx, const std::string& name = "player_data") const {
    return Folder(name) / (name + "_" + std::to_string(idx) + ".data");
  }

  fs::path root;
};

TEST_F(SaveFileTest, FreshInstallWritesTheRingInTurn) {
  // With nothing to read, Load gives an empty store at index -1, so that the first save lands on
  // 0. Loading alone creates no folder.
  SaveFile s = SaveFile::Load("player_data", 2);
  EXPECT_EQ(s.fileIdx, -1);
  EXPECT_EQ(s.fileName, "player_data");
  EXPECT_FALSE(fs::exists(root / "Save"));
  EXPECT_EQ(SaveFile::SaveFolderPath(), root / "Save");
  EXPECT_EQ(s.DirectoryPath(), Folder());

  s.SetInt("currency", 1);
  s.Save();
  EXPECT_EQ(s.fileIdx, 0);
  EXPECT_TRUE(fs::exists(File(0)));
  s.SetInt("currency", 2);
  s.Save();
  EXPECT_EQ(s.fileIdx, 1);
  EXPECT_TRUE(fs::exists(File(1)));
  // The third save wraps, (1 + 1) % 2 = 0, and replaces the oldest file, while file 1 keeps the
  // second save.
  s.SetInt("currency", 3);
  s.Save();
  EXPECT_EQ(s.fileIdx, 0);
  // Counts whatever is in the folder, so a temporary file left behind by a save would fail here
  // too.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2);
  EXPECT_NE(ReadText(File(0)).find(R"("stringIntSerializedDic":{"keys":["currency"],"values":[3]})"),
            std::string::npos);
  EXPECT_NE(ReadText(File(1)).find(R"("values":[2])"), std::string::npos);

  SaveFile again = SaveFile::Load("player_data", 2);
  EXPECT_EQ(again.GetInt("currency", 0), 3);
  EXPECT_EQ(again.fileIdx, 0);
  EXPECT_EQ(again.backupNumber, 2);
  again.Save();
  EXPECT_EQ(again.fileIdx, 1);  // the ring goes on from the file that was read
}

TEST_F(SaveFileTest, OnDiskFormIsCompactJsonInMemberOrder) {
  SaveFile empty = SaveFile::Empty("player_data", 2);
  empty.Save();
  EXPECT_EQ(ReadText(File(0)), FileText({}, R"("fileIdx":0,"fileName":"player_data")"));

  // A new store starts at index -1 again, so its first save replaces the file 0 written above.
  SaveFile s = SaveFile::Empty("player_data", 2);
  s.SetInt("b", 2);
  s.SetInt("a", 1);
  s.SetInt("b", 5);  // replacing keeps the first insertion's place
  s.SetBool("sound_on", true);
  s.SetFloat("f", 0.5f);
  // This is 2^53 + 1, which a double can't hold; a long that passed through a double would come
  // back as a neighbouring number.
  s.SetLong("l", 9007199254740993LL);
  s.SetString("s", "x");
  // Asking for a missing list creates it and returns a reference into the store, so the assignment
  // changes what is saved.
  s.GetIntList("li") = {1, 2};
  s.GetBoolList("lb").push_back(false);
  s.DicStringInt("n")["k"] = 7;
  s.Save();
  // Lists are wrapped in an object with a "values" member, and a nested dictionary has the same
  // keys and values form as the outer map.
  const std::string expected = FileText(
      {
          {"stringStringSerializedDic", R"({"keys":["s"],"values":["x"]})"},
          {"stringIntSerializedDic", R"({"keys":["b","a"],"values":[5,1]})"},
          {"stringFloatSerializedDic", R"({"keys":["f"],"values":[0.5]})"},
          {"stringBoolSerializedDic", R"({"keys":["sound_on"],"values":[true]})"},
          {"stringLongSerializedDic", R"({"keys":["l"],"values":[9007199254740993]})"},
          {"stringIntListSerializedDic", R"({"keys":["li"],"values":[{"values":[1,2]}]})"},
          {"stringBoolListSerializedDic", R"({"keys":["lb"],"values":[{"values":[false]}]})"},
          {"stringToStringIntSerializedDic", R"({"keys":["n"],"values":[{"keys":["k"],"values":[7]}]})"},
      },
      R"("fileIdx":0,"fileName":"player_data")");
  EXPECT_EQ(ReadText(File(0)), expected);
}

TEST_F(SaveFileTest, ValuesRoundTripExactly) {
  // Edge cases of the number format: negative zero, the smallest denormal, the largest value and
  // fractions without an exact binary form. 16777217 is 2^24 + 1, which already rounds to 16777216
  // as a float literal.
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     1.0f / 3.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     -std::numeric_limits<float>::min(),
                                     16777217.0f,
                                     123456.789f};
  // Each string serves as key and as value, so escaping is tested on both sides. The list covers
  // the empty key, quotes, control characters, multi-byte UTF-8 and a text that looks like JSON
  // itself.
  const std::vector<std::string> strings = {"",
                                            "quote \" here",
                                            "back\\slash",
                                            "line\nbreak\ttab",
                                            "h\xC3\xA9llo \xE2\x9C\x93 \xE6\x97\xA5\xE6\x9C\xAC",
                                            "{\"keys\":[]}"};
  {
    // This store lives only in the inner block, so the checks after it can draw on nothing but the
    // file.
    SaveFile s = SaveFile::Empty("player_data", 2);
    for (std::size_t i = 0; i < floats.size(); ++i) s.SetFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < strings.size(); ++i) s.SetString(strings[i], strings[i]);
    s.SetLong("max", std::numeric_limits<std::int64_t>::max());
    s.SetLong("min", std::numeric_limits<std::int64_t>::min());
    s.SetInt("imin", std::numeric_limits<std::int32_t>::min());
    s.GetFloatList("fl").assign(floats.begin(), floats.end());
    s.GetLongList("ll") = {std::numeric_limits<std::int64_t>::min(), 0,
                           std::numeric_limits<std::int64_t>::max()};
    s.GetStringList("sl").assign(strings.begin(), strings.end());
    s.DicStringFloat("df")["x"] = 0.3f;
    s.DicStringString("ds")["\"k\""] = "v\n";
    s.DicStringBool("db")["t"] = true;
    s.Save();
  }
  SaveFile s = SaveFile::Load("player_data", 2);
  // The bits are compared because == would take -0.0 for 0.0. The default 99 is none of the saved
  // values, so a lost key can't pass for a match.
  for (std::size_t i = 0; i < floats.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s.GetFloat("f" + std::to_string(i), 99.0f)),
              std::bit_cast<std::uint32_t>(floats[i]))
        << i;
  for (const std::string& str : strings) EXPECT_EQ(s.GetString(str, "missing"), str);
  EXPECT_EQ(s.GetLong("max", 0), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(s.GetLong("min", 0), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(s.GetInt("imin", 0), std::numeric_limits<std::int32_t>::min());
  const auto& fl = s.GetFloatList("fl");
  ASSERT_EQ(fl.size(), floats.size());
  for (std::size_t i = 0; i < floats.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(fl[i]), std::bit_cast<std::uint32_t>(floats[i]));
  EXPECT_EQ(s.GetLongList("ll")[2], std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(s.GetStringList("sl"), (SaveFile::SerializedList<std::string>(strings.begin(), strings.end())));
  EXPECT_EQ(s.DicStringFloat("df")["x"], 0.3f);
  EXPECT_EQ(s.DicStringString("ds")["\"k\""], "v\n");
  EXPECT_TRUE(s.DicStringBool("db")["t"]);
  // Getters store their default when a key is missing, so the unchanged count shows that the
  // strings were found and not added by the loop above.
  EXPECT_EQ(s.stringStringSerializedDic.Count(), static_cast<std::int32_t>(strings.size()));
}

TEST_F(SaveFileTest, NonFiniteFloatsKeepTheFileReadable) {
  SaveFile s = SaveFile::Empty("player_data", 2);
  // JSON has no number for NaN, so it needs a written form that Load turns back into NaN. If it
  // made the file count as damaged, a single float would cost the currency saved beside it.
  s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  s.SetInt("currency", 4);
  s.Save();
  base::LogCapture log;
  SaveFile loaded = SaveFile::Load("player_data", 2);
  EXPECT_FALSE(log.contains("File Corrupted"));
  EXPECT_TRUE(std::isnan(loaded.GetFloat("nan", 0.0f)));
  EXPECT_EQ(loaded.GetInt("currency", 0), 4);
}

TEST_F(SaveFileTest, RingSizesMinusOneAndZero) {
  // A backupNumber of -1 keeps rewriting the single file 0, while 0 never wraps and adds a new
  // file with each save.
  SaveFile one = SaveFile::Empty("one", -1);
  for (int i = 0; i < 3; ++i) {
    one.Save();
    EXPECT_EQ(one.fileIdx, 0);
  }
  SaveFile grow = SaveFile::Empty("grow", 0);
  for (int i = 0; i < 3; ++i) {
    grow.Save();
    EXPECT_EQ(grow.fileIdx, i);
  }
  EXPECT_TRUE(fs::exists(File(0, "one")));
  EXPECT_FALSE(fs::exists(File(1, "one")));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(fs::exists(File(i, "grow")));

  // Index arithmetic at the int limits wraps instead of overflowing.
  grow.fileIdx = std::numeric_limits<std::int32_t>::max();
  // 2147483647 + 1 becomes -2147483648; without a modulus that negative index is used as it is.
  grow.Save();
  EXPECT_EQ(grow.fileIdx, std::numeric_limits<std::int32_t>::min());
  SaveFile ring = SaveFile::Empty("ring", 2);
  // The wrapped -2147483648 is even, so its remainder in a ring of two is 0, a valid index.
  ring.fileIdx = std::numeric_limits<std::int32_t>::max();
  ring.Save();
  EXPECT_EQ(ring.fileIdx, 0);
}

TEST_F(SaveFileTest, DamagedNewestFileFallsBackToTheOlderOne) {
  SaveFile s = SaveFile::Empty("player_data", 2);
  s.SetInt("currency", 10);
  s.Save();  // index 0
  // The text breaks off inside the first map. File 0 is then made a minute older, so that the
  // damaged file is tried first.
  WriteText(File(1), R"({"stringStringSerializedDic":{"keys":[)");
  SetAge(File(0), 60);

  base::LogCapture log;
  SaveFile loaded = SaveFile::Load("player_data", 2);
  EXPECT_EQ(log.count("File Corrupted"), 1);
  EXPECT_EQ(loaded.GetInt("currency", 0), 10);
  // The index is that of the file that was read, not of the newest one. The next save thus goes to
  // 1 and leaves the only good file alone.
  EXPECT_EQ(loaded.fileIdx, 0);
  loaded.Save();  // overwrites the damaged file
  EXPECT_EQ(loaded.fileIdx, 1);
  log.clear();
  EXPECT_EQ(SaveFile::Load("player_data", 2).GetInt("currency", 0), 10);
  EXPECT_EQ(log.count("File Corrupted"), 0);
}

TEST_F(SaveFileTest, TableOfDamagedFiles) {
  // The older, intact file each case must fall back to; its currency of 7 differs from the values
  // in the damaged texts.
  const std::string good = FileText({{"stringIntSerializedDic", R"({"keys":["currency"],"values":[7]})"}},
                                    R"("fileIdx":0,"fileName":"player_data")");
  const std::string tail = R"("fileIdx":1,"fileName":"player_data")";
  struct Case {
    const char* what;
    std::string text;
  };
  // Each text is wrong in one way, as JSON, in its structure or in a value's type or range. For
  // example, 2147483648 and 9223372036854775808 lie one past the largest int and long, and 1e39
  // fits a double but exceeds the float maximum of about 3.4e38.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"blank", "   \n"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"no closing brace", good.substr(0, good.size() - 1)},
      {"not an object", "[1,2,3]"},
      {"null", "null"},
      {"number", "42"},
      {"binary", std::string("\x00\xFF\xFE{", 4)},
      {"invalid utf-8 in a string",
       FileText({{"stringStringSerializedDic", "{\"keys\":[\"a\"],\"values\":[\"\xC3\"]}"}}, tail)},
      {"map not an object", FileText({{"stringIntSerializedDic", "5"}}, tail)},
      {"keys not an array", FileText({{"stringIntSerializedDic", R"({"keys":"a","values":[]})"}}, tail)},
      {"string for an int",
       FileText({{"stringIntSerializedDic", R"({"keys":["currency"],"values":["7"]})"}}, tail)},
      {"fraction for an int",
       FileText({{"stringIntSerializedDic", R"({"keys":["currency"],"values":[1.5]})"}}, tail)},
      {"int out of range",
       FileText({{"stringIntSerializedDic", R"({"keys":["currency"],"values":[2147483648]})"}}, tail)},
      {"long out of range",
       FileText({{"stringLongSerializedDic", R"({"keys":["l"],"values":[9223372036854775808]})"}}, tail)},
      {"float out of range",
       FileText({{"stringFloatSerializedDic", R"({"keys":["f"],"values":[1e39]})"}}, tail)},
      {"number beyond the double range",
       FileText({{"stringFloatSerializedDic", R"({"keys":["f"],"values":[1e400]})"}}, tail)},
      {"int beyond the double range",
       FileText({{"stringIntSerializedDic", R"({"keys":["currency"],"values":[-1e400]})"}}, tail)},
      {"number for a bool", FileText({{"stringBoolSerializedDic", R"({"keys":["b"],"values":[1]})"}}, tail)},
      {"number for a key", FileText({{"stringIntSerializedDic", R"({"keys":[3],"values":[1]})"}}, tail)},
      {"duplicate keys",
       FileText({{"stringIntSerializedDic", R"({"keys":["a","a"],"values":[1,2]})"}}, tail)},
      {"short values", FileText({{"stringIntSerializedDic", R"({"keys":["a","b"],"values":[1]})"}}, tail)},
      {"keys without values", FileText({{"stringIntSerializedDic", R"({"keys":["a"]})"}}, tail)},
      {"list not an object",
       FileText({{"stringIntListSerializedDic", R"({"keys":["a"],"values":[[1]]})"}}, tail)},
      {"wrong list item",
       FileText({{"stringIntListSerializedDic", R"({"keys":["a"],"values":[{"values":[true]}]})"}}, tail)},
      {"nested duplicate", FileText({{"stringToStringIntSerializedDic",
                                      R"({"keys":["n"],"values":[{"keys":["k","k"],"values":[1,2]}]})"}},
                                    tail)},
      {"fileIdx not a number", FileText({}, R"("fileIdx":"1","fileName":"player_data")")},
      {"fileName not a string", FileText({}, R"("fileIdx":1,"fileName":5)")},
  };
  // The Save folder is rebuilt for each case, so that file 1 is always the damaged newest one and
  // file 0 the good one behind it.
  for (const Case& c : cases) {
    fs::remove_all(root / "Save");
    WriteText(File(0), good);
    SetAge(File(0), 60);
    WriteText(File(1), c.text);
    base::LogCapture log;
    SaveFile loaded = SaveFile::Load("player_data", 2);
    // Exactly one report: the damaged file is named once and the good one raises no complaint.
    EXPECT_EQ(log.count("File Corrupted"), 1) << c.what;
    EXPECT_EQ(loaded.GetInt("currency", -1), 7) << c.what;
    EXPECT_EQ(loaded.fileIdx, 0) << c.what;
    // Maps read from the damaged file before its fault was met must not leak into the result, so
    // the counts have to match the good file alone.
    EXPECT_EQ(loaded.stringIntSerializedDic.Count(), 1) << c.what;
    EXPECT_EQ(loaded.stringLongSerializedDic.Count(), 0) << c.what;
  }
}

TEST_F(SaveFileTest, LenientReadsOfFilesThatAreNotDamaged) {
  struct Case {
    const char* what;
    std::string text;
    std::int32_t currency;
    std::int32_t fileIdx;
  };
  // These texts have gaps or extras but still load. Surplus values are skipped even when their
  // type is wrong, as with the "x", and an empty object gives an empty store at index -1.
  const std::vector<Case> cases = {
      {"values beyond the keys are ignored",
       FileText({{"stringIntSerializedDic", R"({"keys":["currency"],"values":[3,4,"x"]})"}},
                R"("fileIdx":1,"fileName":"player_data")"),
       3, 1},
      {"missing maps are empty",
       R"({"stringIntSerializedDic":{"keys":["currency"],"values":[5]},"fileIdx":1})", 5, 1},
      {"empty object", "{}", -1, -1},
      {"unknown members",
       R"({"extra":[1],"stringIntSerializedDic":{"keys":["currency"],"values":[6]},"fileIdx":0})", 6, 0},
  };
  for (const Case& c : cases) {
    fs::remove_all(root / "Save");
    WriteText(File(1), c.text);
    base::LogCapture log;
    SaveFile loaded = SaveFile::Load("player_data", 2);
    EXPECT_FALSE(log.contains("File Corrupted")) << c.what;
    EXPECT_EQ(loaded.GetInt("currency", -1), c.currency) << c.what;
    // The index comes from the file's content, not from its name: the text that says 0 yields 0
    // although it is stored as file 1.
    EXPECT_EQ(loaded.fileIdx, c.fileIdx) << c.what;
    // Texts without a fileName take the name that Load was asked for.
    EXPECT_EQ(loaded.fileName, "player_data") << c.what;
    EXPECT_EQ(loaded.stringStringSerializedDic.Count(), 0) << c.what;
  }
}

// A float written in its shortest form (as other JSON writers do) may lie a
// little beyond the float it names; it still reads as that float.
TEST_F(SaveFileTest, FloatsReadFromTheirShortestForm) {
  // Read as a double, 3.4028235e38 is slightly above the largest float, about 3.40282347e38. A
  // range check made before rounding to float would call the file damaged.
  WriteText(File(0),
            FileText({{"stringFloatSerializedDic",
                       R"({"keys":["max","min","tenth"],"values":[3.4028235e38,-3.4028235e38,0.1]})"}},
                     R"("fileIdx":0,"fileName":"player_data")"));
  base::LogCapture log;
  SaveFile s = SaveFile::Load("player_data", 2);
  EXPECT_FALSE(log.contains("File Corrupted"));
  EXPECT_EQ(s.GetFloat("max", 0.0f), std::numeric_limits<float>::max());
  EXPECT_EQ(s.GetFloat("min", 0.0f), -std::numeric_limits<float>::max());
  EXPECT_EQ(s.GetFloat("tenth", 0.0f), 0.1f);
}

TEST_F(SaveFileTest, StoredNameMustBeAPlainFileName) {
  // The stored name becomes part of the path of the next save, so separators and dot names could
  // lead it out of the store's folder. The explicit length 5 keeps the NUL inside the last string,
  // which would otherwise end at "nul".
  for (const std::string& name :
       std::vector<std::string>{"../escape", "a/b", "..", ".", "", "back\\slash", std::string("nul\0x", 5)}) {
    fs::remove_all(root / "Save");
    plat::Json j = {{"stringIntSerializedDic", {{"keys", {"currency"}}, {"values", {9}}}},
                    {"fileIdx", 0},
                    {"fileName", name}};
    WriteText(File(0), j.dump());
    base::LogCapture log;
    SaveFile loaded = SaveFile::Load("player_data", 2);
    // A bad name is not treated as damage: it is logged and replaced by the requested name, while
    // the values of the file stay.
    EXPECT_TRUE(log.contains("names no valid store")) << name;
    EXPECT_EQ(loaded.fileName, "player_data") << name;
    EXPECT_EQ(loaded.GetInt("currency", 0), 9) << name;  // the progress is kept
    loaded.Save();
    EXPECT_TRUE(fs::exists(File(1))) << name;
    // This is where "../escape" would lead from the Save folder.
    EXPECT_FALSE(fs::exists(root / "escape")) << name;
  }
}

// A name whose files the file system cannot create (names are at most 255
// bytes) would make every later save fail: the progress could never be saved.
TEST_F(SaveFileTest, StoredNameMustLeaveRoomForTheStoresFiles) {
  // The fuzzing find: a stored name of 300 characters.
  const auto found = plat::Files::readAllText(fs::path(NUV_SOURCE_DIR) /
                                              "tests/foundation/save/fixtures/long_store_name.data");
  // Has to stop the test on failure, because the first case below reads the text through the
  // pointer-like result.
  ASSERT_TRUE(found);
  // The longest name kept: its temporary file with the longest index,
  // ".NAME_-2147483648.data.tmp", is 255 bytes long.
  const std::string longest(255 - std::string("._-2147483648.data.tmp").size(), 'n');
  struct Case {
    std::string text;
    std::string storedName;  // the name the loaded store keeps
  };
  // The fixed parts take 22 bytes, so 233 characters is the longest name kept. One more falls back
  // to the requested name.
  const Case cases[] = {
      {*found, "player_data"},
      {plat::Json{{"fileIdx", 0}, {"fileName", longest + "n"}}.dump(), "player_data"},
      {plat::Json{{"fileIdx", 2147483647}, {"fileName", longest}}.dump(), longest},
  };
  for (const Case& c : cases) {
    fs::remove_all(root / "Save");
    WriteText(File(0), c.text);
    // With a backupNumber of 0 the index never wraps into a ring. In the last case the save goes
    // from 2147483647 to -2147483648, the longest index there is, and so uses up the full 255
    // bytes.
    SaveFile loaded = SaveFile::Load("player_data", 0);
    EXPECT_EQ(loaded.fileName, c.storedName);
    loaded.SetInt("currency", 5);
    EXPECT_NO_THROW(loaded.Save()) << c.storedName.size();
    // Loaded by the stored name, since that names the folder the save went to.
    EXPECT_EQ(SaveFile::Load(c.storedName, 0).GetInt("currency", 0), 5);
  }
}

TEST_F(SaveFileTest, StoredNameDecidesWhereTheNextSaveGoes) {
  // The file lies in the folder of player_data but names another store. The save below continues
  // from the stored index 0 and so creates other_1.data in a folder that didn't exist before.
  WriteText(File(0), FileText({}, R"("fileIdx":0,"fileName":"other")"));
  SaveFile loaded = SaveFile::Load("player_data", 2);
  EXPECT_EQ(loaded.fileName, "other");
  loaded.Save();
  EXPECT_TRUE(fs::exists(File(1, "other")));
}

TEST_F(SaveFileTest, EqualWriteTimesAreTriedInNameOrderAndStrayFilesAreRead) {
  WriteText(File(0), FileText({{"stringIntSerializedDic", R"({"keys":["currency"],"values":[100]})"}},
                              R"("fileIdx":0,"fileName":"player_data")"));
  WriteText(File(1), FileText({{"stringIntSerializedDic", R"({"keys":["currency"],"values":[101]})"}},
                              R"("fileIdx":1,"fileName":"player_data")"));
  const auto time = fs::file_time_type::clock::now() - std::chrono::seconds(30);
  fs::last_write_time(File(0), time);
  fs::last_write_time(File(1), time);
  // Written last and not backdated, so it is tried before both save files. The subfolder beside it
  // must be passed over without being reported as damaged.
  WriteText(Folder() / "notes.txt", "not a save file");
  fs::create_directories(Folder() / "subfolder");
  base::LogCapture log;
  SaveFile loaded = SaveFile::Load("player_data", 2);
  EXPECT_EQ(log.count("File Corrupted"), 1);  // the stray text file, newest
  // File 1 holds 101; getting 100 shows that file 0 was tried first at equal times.
  EXPECT_EQ(loaded.GetInt("currency", 0), 100);

  // Every file damaged: an empty store.
  WriteText(File(0), "x");
  WriteText(File(1), "y");
  log.clear();
  SaveFile none = SaveFile::Load("player_data", 2);
  // Both save files and the stray text file are tried and reported before Load gives up and
  // returns an empty store.
  EXPECT_EQ(log.count("File Corrupted"), 3);
  EXPECT_EQ(none.fileIdx, -1);
  EXPECT_EQ(none.stringIntSerializedDic.Count(), 0);
}

TEST_F(SaveFileTest, InterruptedSaveLosesNothingSavedBefore) {
  SaveFile s = SaveFile::Empty("player_data", 2);
  s.SetInt("currency", 1);
  s.Save();  // 0
  s.SetInt("currency", 2);
  s.Save();  // 1
  // Makes file 1 clearly the newest, so the load after the crash is expected to return 2.
  SetAge(File(0), 60);
  const std::string before0 = ReadText(File(0));
  const std::string before1 = ReadText(File(1));

  {
    // The crash hook is confined to this block, so the save at the end of the test can go through.
    plat::testing::CrashPoints crashes;
    // At this point the new content is in the temporary file, but the target has not been replaced
    // yet.
    crashes.crashAt(plat::Files::WritePoint::BeforeRename);
    s.SetInt("currency", 3);
    EXPECT_THROW(s.Save(), plat::testing::SimulatedCrash);
    // The store was at 1, and (1 + 1) % 2 = 0.
    EXPECT_EQ(s.fileIdx, 0);  // advanced before the failure
  }

  EXPECT_EQ(ReadText(File(0)), before0);
  EXPECT_EQ(ReadText(File(1)), before1);
  base::LogCapture log;
  SaveFile loaded = SaveFile::Load("player_data", 2);
  EXPECT_FALSE(log.contains("File Corrupted"));  // the leftover temporary file is not a save file
  EXPECT_EQ(loaded.GetInt("currency", 0), 2);

  // The store still holds currency 3 in memory. Its index already stands at 0, so this save goes
  // to file 1.
  s.Save();  // after the crash, the next save succeeds and the ring goes on
  EXPECT_EQ(SaveFile::Load("player_data", 2).GetInt("currency", 0), 3);
}

TEST_F(SaveFileTest, EachSaveIsLoadedFirstWhateverTheClockSays) {
  SaveFile s = SaveFile::Empty("player_data", 2);
  s.SetInt("currency", 1);
  s.Save();  // 0
  // Written within the same tick of the file system's clock as the next save,
  // or before the clock was set back: not older than the next file.
  const auto ahead = fs::file_time_type::clock::now() + std::chrono::hours(1);
  // Puts file 0 an hour into the future. A save stamped with the current time would then look
  // older, and Load would return the 1 again.
  fs::last_write_time(File(0), ahead);
  s.SetInt("currency", 2);
  s.Save();  // 1
  // Save has to push the new file's time past the newest file already in the folder.
  EXPECT_GT(fs::last_write_time(File(1)), ahead);
  EXPECT_EQ(SaveFile::Load("player_data", 2).GetInt("currency", 0), 2);
  s.SetInt("currency", 3);
  // The file to beat is now file 1, whose time is itself more than an hour ahead, so the push has
  // to work on each later save as well.
  s.Save();  // 0 again
  EXPECT_EQ(SaveFile::Load("player_data", 2).GetInt("currency", 0), 3);
}

TEST_F(SaveFileTest, GettersStoreDefaultsAndHandOutLiveObjects) {
  SaveFile s = SaveFile::Empty("player_data", 2);
  // The first call stores its default, so the second one returns 5 and ignores its own 9. The
  // later load finds the 5 as well, which shows that defaults are saved.
  EXPECT_EQ(s.GetInt("level", 5), 5);
  EXPECT_EQ(s.GetInt("level", 9), 5);
  EXPECT_EQ(s.GetString("name", "abc"), "abc");
  EXPECT_TRUE(s.GetBool("flag", true));
  EXPECT_EQ(s.GetLong("big", 1LL << 40), 1LL << 40);
  EXPECT_EQ(s.GetFloat("f", 0.25f), 0.25f);

  auto& list = s.GetIntList("list");
  // The same address, not merely equal content: callers may keep the reference and change the list
  // through it.
  EXPECT_EQ(&list, &s.GetIntList("list"));
  list.push_back(4);
  auto& nested = s.DicStringInt("nested");
  // Adds 100 entries to the map that holds nested. If the map moved its entries as it grew, the
  // write through nested that follows would go to freed memory.
  for (int i = 0; i < 100; ++i) s.DicStringInt("other" + std::to_string(i));  // growth keeps references valid
  nested["x"] = 1;
  list.push_back(5);
  s.Save();

  SaveFile loaded = SaveFile::Load("player_data", 2);
  EXPECT_EQ(loaded.GetInt("level", 0), 5);
  EXPECT_EQ(loaded.GetString("name", ""), "abc");
  EXPECT_EQ(loaded.GetIntList("list"), (SaveFile::SerializedList<std::int32_t>{4, 5}));
  EXPECT_EQ(loaded.DicStringInt("nested")["x"], 1);
  // The 100 added dictionaries and "nested" itself.
  EXPECT_EQ(loaded.stringToStringIntSerializedDic.Count(), 101);
}

TEST_F(SaveFileTest, DumpIsIndentedAndWritesNothing) {
  SaveFile s = SaveFile::Empty("player_data", 2);
  s.SetInt("currency", 3);
  const std::string dump = s.Dump();
  // Two spaces of indentation and a space after the colon, unlike the compact form of the files.
  EXPECT_NE(dump.find("\n  \"stringIntSerializedDic\": {"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"fileName\": \"player_data\""), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "Save"));
}

TEST_F(SaveFileTest, ResetDeletesTheFilesAndEmptiesTheStore) {
  SaveFile never = SaveFile::Empty("player_data", 2);
  never.SetInt("a", 1);
  // Nothing was ever saved, so there is no folder to clear; Reset must cope with that and still
  // empty the maps.
  never.Reset();
  EXPECT_EQ(never.stringIntSerializedDic.Count(), 0);
  EXPECT_EQ(never.fileIdx, -1);

  SaveFile s = SaveFile::Empty("player_data", 2);
  s.SetInt("a", 1);
  s.Save();
  // The second save fills index 1, so that Reset has more than one file to delete.
  s.Save();
  s.Reset();
  EXPECT_EQ(s.fileIdx, -1);
  // Name and ring size outlive the reset, so the same store can go on being used. Only the values
  // and the index start over.
  EXPECT_EQ(s.fileName, "player_data");
  EXPECT_EQ(s.backupNumber, 2);
  EXPECT_EQ(s.stringIntSerializedDic.Count(), 0);
  // The files are deleted but the folder stays; is_empty would throw if it were gone.
  EXPECT_TRUE(fs::is_empty(Folder()));
  SaveFile loaded = SaveFile::Load("player_data", 2);
  EXPECT_EQ(loaded.fileIdx, -1);
  // Starting from -1 again, the ring begins at file 0.
  loaded.Save();
  EXPECT_TRUE(fs::exists(File(0)));
}

}  // namespace
