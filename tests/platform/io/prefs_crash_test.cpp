// Preference saves interrupted at random points of the write, the sync and the
// rename. After each interruption the program "restarts" and reads the file: it
// must hold the values of the last completed save, or of the interrupted one
// once that got through its rename; never a mix, never anything older.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "platform/io/files.hpp"
#include "platform/io/prefs.hpp"
#include "tests/platform/io/crash_points.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace plat {
namespace {

using Point = Files::WritePoint;

constexpr int kKeys = 8;

// Every value the test may have stored, read back through the store.
std::string Content() {
  std::string text;
  for (int k = 0; k < kKeys; ++k) {
    const std::string n = std::to_string(k);
    text += "i" + n + "=" + (Prefs::hasKey("i" + n) ? std::to_string(Prefs::getInt("i" + n)) : "-") + ";";
    text += "f" + n + "=" + (Prefs::hasKey("f" + n) ? std::to_string(Prefs::getFloat("f" + n)) : "-") + ";";
    text += "s" + n + "=" + (Prefs::hasKey("s" + n) ? Prefs::getString("s" + n) : "-") + ";";
  }
  return text;
}

// A save's worth of changes; the texts vary the file from one chunk of the
// write to several.
void Change(int step, std::mt19937& rng) {
  const std::string n = std::to_string(rng() % kKeys);
  Prefs::setInt("i" + n, step);
  Prefs::setFloat("f" + std::to_string(rng() % kKeys), static_cast<float>(step) / 4.0f);
  Prefs::setString("s" + n,
                   std::string(rng() % (Files::kWriteChunkSize / 4), static_cast<char>('a' + step % 26)));
  if (rng() % 6 == 0) Prefs::deleteKey("i" + std::to_string(rng() % kKeys));
}

class PrefsCrashTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override {
    Prefs::resetForTests();
    Files::resetPersistentDataPathForTests();
  }
  // A new run of the program over the same data folder.
  void Restart() {
    Prefs::resetForTests();
    Files::resetPersistentDataPathForTests();
    Files::setPersistentDataPath(data.path());
    crashes.install();
  }

  testing::TempFolder data;
  testing::CrashPoints crashes;
};

TEST_F(PrefsCrashTest, InterruptedSavesLoseNothingButThemselves) {
  std::mt19937 rng(4321);
  const testing::SavingStore saving{
      [&](int step) { Change(step, rng); },
      Content,
      [] { ASSERT_TRUE(Prefs::save()); },
      [this] { Restart(); },
  };
  std::map<Point, int> interruptedAt = testing::interruptSaves(crashes, saving, 1000, rng);
  if (HasFailure()) return;
  for (const Point point : {Point::ChunkWritten, Point::BeforeSync, Point::BeforeRename, Point::AfterRename})
    EXPECT_GE(interruptedAt[point], 50) << "point " << static_cast<int>(point) << " was seldom reached";
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Prefs::filePath()) += ".corrupt"))
      << "no interrupted save left a file that reads as corrupt";
}

}  // namespace
}  // namespace plat
