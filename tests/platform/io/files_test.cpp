/*
 * Checks the file layer against a real temporary folder: where the data folder lies, atomic
 * writes, reading, listing and deleting. The data folder path is process-wide and becomes fixed at
 * its first use, so the fixture resets it around each test. The crash test first records the
 * points a write passes, then repeats the write once per point with a simulated crash there, and
 * looks at both the target and the temporary file left beside it.
 */
#include "platform/io/files.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/io/crash_points.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace plat {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for the lifetime of the object.
class ScopedEnv {
 public:
  // A null value unsets the variable. The old value is copied into a string because the pointer
  // from getenv may no longer hold after setenv. The name is kept as a bare pointer, so it must
  // outlive the object, as a string literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // An empty old_ means the variable was not set before, which differs from being set to an empty
  // text, so it is unset again.
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// when this returns.
void writePlain(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override { Files::resetPersistentDataPathForTests(); }
  // Clears the hook and the path even after a failed test, since both outlive the fixture and
  // would reach the next test.
  void TearDown() override {
    Files::setCrashHook(nullptr);
    Files::resetPersistentDataPathForTests();
  }
  testing::TempFolder temp;
};

TEST_F(FilesTest, DefaultDataFolderFollowsXdgThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    fs::path expected;
  };
  // Only an absolute XDG_DATA_HOME counts; when it is unset, relative or empty, the folder falls
  // back to .local/share under HOME.
  const Case cases[] = {
      {"/xdg/data", "/home/u", "/xdg/data/demolisher"},
      {nullptr, "/home/u", "/home/u/.local/share/demolisher"},
      {"relative/ignored", "/home/u", "/home/u/.local/share/demolisher"},
      {"", "/home/u", "/home/u/.local/share/demolisher"},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    // Reading the path in the previous round fixed it; without this reset the new environment
    // would have no effect.
    Files::resetPersistentDataPathForTests();
    EXPECT_EQ(Files::persistentDataPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST_F(FilesTest, DataFolderIsFixedOnceUsed) {
  Files::setPersistentDataPath(temp.path() / "a");
  Files::setPersistentDataPath(temp.path() / "b");  // not used yet: allowed
  // This read is the first use and fixes the path. Afterwards setting the same path is still
  // accepted, while a different one throws and changes nothing.
  EXPECT_EQ(Files::persistentDataPath(), temp.path() / "b");
  EXPECT_NO_THROW(Files::setPersistentDataPath(temp.path() / "b"));
  EXPECT_THROW(Files::setPersistentDataPath(temp.path() / "c"), std::logic_error);
  EXPECT_EQ(Files::persistentDataPath(), temp.path() / "b");
}

TEST_F(FilesTest, AtomicWriteCreatesAndReplacesWholeContent) {
  const fs::path file = temp.path() / "data.txt";
  // The length is given because a string built from the bare literal would stop at the zero byte:
  // 5 + 1 + 6 = 12 characters.
  Files::writeAllTextAtomic(file, std::string("first\0binary", 12));
  EXPECT_EQ(Files::readAllText(file), std::string("first\0binary", 12));
  Files::writeAllTextAtomic(file, "2nd");
  EXPECT_EQ(Files::readAllText(file), "2nd");
  Files::writeAllTextAtomic(file, "");
  EXPECT_EQ(Files::readAllText(file), "");
  EXPECT_FALSE(fs::exists(Files::temporaryPathFor(file)));
}

TEST_F(FilesTest, CrashAtEachPointOfAWriteLeavesOldOrNewContent) {
  using Point = Files::WritePoint;
  const fs::path file = temp.path() / "player_0.data";
  const fs::path temporary = Files::temporaryPathFor(file);
  // Two whole chunks and a part.
  const std::string next(2 * Files::kWriteChunkSize + 100, 'n');

  testing::CrashPoints crashes;
  Files::writeAllTextAtomic(file, "old content");
  const std::vector<Point> order = {Point::ChunkWritten, Point::ChunkWritten, Point::ChunkWritten,
                                    Point::BeforeSync,   Point::BeforeRename, Point::AfterRename};
  // Drops the points recorded while writing the old content, so that only those of the probe are
  // compared.
  crashes.clear();
  Files::writeAllTextAtomic(temp.path() / "probe", next);
  // The indexes in the cases below count along this order, so the test stops here if it differs.
  ASSERT_EQ(crashes.passed(), order);
  fs::remove(temp.path() / "probe");

  struct Case {
    std::size_t at;
    bool keepsOld;                // the target's content after the crash
    std::size_t temporaryLength;  // 0: no temporary file left
  };
  // Index 1 is the second chunk, so two chunks are in the temporary file by then. From index 2 on
  // it is complete, but the target stays old until the rename, which only index 5 has behind it.
  const Case cases[] = {
      {0, true, Files::kWriteChunkSize},
      {1, true, 2 * Files::kWriteChunkSize},
      {2, true, next.size()},
      {3, true, next.size()},
      {4, true, next.size()},
      {5, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    crashes.disarm();
    Files::writeAllTextAtomic(file, "old content");
    // Has to come before crashAt, which counts from the points already recorded, and because
    // clear() also disarms.
    crashes.clear();
    crashes.crashAt(c.at);
    EXPECT_THROW(Files::writeAllTextAtomic(file, next), testing::SimulatedCrash);
    EXPECT_EQ(crashes.passed().size(), c.at + 1);

    EXPECT_EQ(Files::readAllText(file), c.keepsOld ? "old content" : next);
    if (c.temporaryLength == 0) {
      EXPECT_FALSE(fs::exists(temporary));
    } else {
      // A crash leaves the temporary file as far as it was written.
      EXPECT_EQ(Files::readAllText(temporary), next.substr(0, c.temporaryLength));
    }
    const auto listed = Files::listFiles(temp.path());
    ASSERT_EQ(listed.size(), 1u) << "a leftover temporary file is not listed";
    EXPECT_EQ(listed[0].path, file);

    // After a "restart" the next write goes through and takes the leftover's place.
    Files::writeAllTextAtomic(file, "newer content");
    EXPECT_EQ(Files::readAllText(file), "newer content");
    EXPECT_FALSE(fs::exists(temporary));
  }
}

TEST_F(FilesTest, AtomicWriteCanGiveTheFileItsWriteTime) {
  const fs::path file = temp.path() / "stamped";
  const auto now = fs::file_time_type::clock::now();
  // An earlier, a later and the present time: the given time is taken as it is, even when it lies
  // in the future.
  for (const auto time : {now - std::chrono::hours(5), now + std::chrono::hours(5), now}) {
    Files::writeAllTextAtomic(file, "text", time);
    EXPECT_EQ(fs::last_write_time(file), time);
  }
  Files::writeAllTextAtomic(file, "plain");
  // The second of slack allows for file timestamps that run slightly behind the clock.
  EXPECT_GE(fs::last_write_time(file), now - std::chrono::seconds(1)) << "without one: the time of the write";
}

TEST_F(FilesTest, FailedWritesLeaveTargetAndNoTemporaryFile) {
  // Rename over a non-empty folder fails.
  const fs::path blocked = temp.path() / "blocked";
  fs::create_directories(blocked / "inside");
  EXPECT_THROW(Files::writeAllTextAtomic(blocked, "text"), fs::filesystem_error);
  EXPECT_TRUE(fs::is_directory(blocked / "inside"));
  EXPECT_FALSE(fs::exists(Files::temporaryPathFor(blocked)));

  // A missing folder fails at the temporary file.
  EXPECT_THROW(Files::writeAllTextAtomic(temp.path() / "missing" / "f.txt", "text"), fs::filesystem_error);
  // The write does not create missing parent folders.
  EXPECT_FALSE(fs::exists(temp.path() / "missing"));
}

TEST_F(FilesTest, ReadOfMissingFileGivesNoneAndReason) {
  std::string error;
  // The reason goes to the optional second argument and names the file; without that argument the
  // result is the same.
  EXPECT_EQ(Files::readAllText(temp.path() / "nope.txt", &error), std::nullopt);
  EXPECT_NE(error.find("nope.txt"), std::string::npos) << error;
  EXPECT_EQ(Files::readAllText(temp.path() / "nope.txt"), std::nullopt);
}

TEST_F(FilesTest, ListFilesByNameWithWriteTimesSkippingFolders) {
  const auto now = fs::file_time_type::clock::now();
  writePlain(temp.path() / "b.data", "b");
  writePlain(temp.path() / "a.data", "a");
  writePlain(temp.path() / "c", "c");
  fs::create_directory(temp.path() / "sub");
  writePlain(temp.path() / "sub" / "inner", "x");
  // The times make each order distinct: by name a, b, c; oldest first c, a, b; newest first b, a,
  // c.
  fs::last_write_time(temp.path() / "a.data", now - std::chrono::hours(2));
  fs::last_write_time(temp.path() / "b.data", now - std::chrono::hours(1));
  fs::last_write_time(temp.path() / "c", now - std::chrono::hours(3));

  const auto listed = Files::listFiles(temp.path());
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0].path, temp.path() / "a.data");
  EXPECT_EQ(listed[1].path, temp.path() / "b.data");
  EXPECT_EQ(listed[2].path, temp.path() / "c");
  EXPECT_EQ(listed[0].lastWriteTime, now - std::chrono::hours(2));
  EXPECT_EQ(listed[1].lastWriteTime, now - std::chrono::hours(1));
  EXPECT_EQ(listed[2].lastWriteTime, now - std::chrono::hours(3));

  // A missing folder gives an empty list, not an exception.
  EXPECT_TRUE(Files::listFiles(temp.path() / "absent").empty());
}

TEST_F(FilesTest, CreateAndDelete) {
  const fs::path folder = temp.path() / "Save" / "player_data";
  Files::createDirectory(folder);
  Files::createDirectory(folder);  // existing: fine
  EXPECT_TRUE(fs::is_directory(folder));
  writePlain(temp.path() / "plain", "a file");
  EXPECT_THROW(Files::createDirectory(temp.path() / "plain" / "sub"), fs::filesystem_error);

  Files::writeAllTextAtomic(folder / "f.data", "x");
  EXPECT_TRUE(Files::deleteFile(folder / "f.data"));
  // Deleting a file that is already gone is reported by the result and does not throw.
  EXPECT_FALSE(Files::deleteFile(folder / "f.data"));
  EXPECT_FALSE(fs::exists(folder / "f.data"));
}

}  // namespace
}  // namespace plat
