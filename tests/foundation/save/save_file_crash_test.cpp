// Saves interrupted at random points of the write, the sync and the rename. After
// each interruption the program "restarts" and loads: it must find the last
// completed save, or the interrupted one once that got through its rename; never
// a mix of two saves, never anything older.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "base/process_state.hpp"
#include "foundation/save/save_file.hpp"
#include "platform/io/files.hpp"
#include "tests/foundation/foundation_test.hpp"
#include "tests/platform/io/crash_points.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace {

using NuvakLib::DataManagement::SaveFile;
using Point = plat::Files::WritePoint;
using plat::testing::CrashPoints;
using plat::testing::SimulatedCrash;

// What a store holds, whichever file of the ring it came from.
std::string Content(SaveFile store) {
  store.fileIdx = 0;
  return store.Dump();
}

// A save's worth of changes: each save is told apart by "step", and the texts
// vary the file from one chunk of the write to several.
void Change(SaveFile& store, std::int32_t step, std::mt19937& rng) {
  store.SetInt("step", step);
  store.SetLong("total", store.GetLong("total", 0) + step);
  const std::string key = "text" + std::to_string(rng() % 8);
  store.SetString(
      key, std::string(rng() % (2 * plat::Files::kWriteChunkSize), static_cast<char>('a' + step % 26)));
  auto& steps = store.GetIntList("steps");
  if (steps.size() > 50) steps.clear();
  steps.push_back(step);
  store.DicStringFloat("times")["t" + std::to_string(rng() % 5)] = static_cast<float>(step) / 8.0f;
  store.SetBool("odd", step % 2 == 1);
}

class SaveFileCrashTest : public NuvakLib::test::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    plat::Files::setPersistentDataPath(data.path());
    crashes.install();
  }

  // A new run of the program over the same data folder.
  void Restart() {
    base::ProcessState::resetAll();
    plat::Files::setPersistentDataPath(data.path());
    crashes.install();
  }

  plat::testing::TempFolder data;
  CrashPoints crashes;
};

TEST_F(SaveFileCrashTest, InterruptedSavesLoseNothingButThemselves) {
  struct Ring {
    std::int32_t backupNumber;
    int interruptions;
  };
  // The game's ring first; then a longer ring and a single file.
  const Ring rings[] = {{2, 1000}, {3, 250}, {-1, 250}};
  std::mt19937 rng(1234);
  std::map<Point, int> interruptedAt;

  for (const Ring& ring : rings) {
    SCOPED_TRACE("ring of " + std::to_string(ring.backupNumber));
    const std::string name = "ring" + std::to_string(ring.backupNumber + 1);
    SaveFile store = SaveFile::Load(name, ring.backupNumber);
    std::string completed = Content(store);
    std::size_t pointsOfLastWrite = 4;
    std::int32_t step = 0;

    for (int interrupted = 0; interrupted < ring.interruptions;) {
      Change(store, ++step, rng);
      const std::string attempted = Content(store);
      crashes.clear();
      // One save in four is let through; a point past the write's last lets it through too.
      if (rng() % 4 != 0) crashes.crashAt(rng() % (pointsOfLastWrite + 1));
      try {
        store.Save();
      } catch (const SimulatedCrash&) {
        const Point point = crashes.passed().back();
        ++interruptedAt[point];
        ++interrupted;
        Restart();
        store = SaveFile::Load(name, ring.backupNumber);
        const std::string loaded = Content(store);
        if (point == Point::AfterRename) {
          ASSERT_EQ(loaded, attempted) << "step " << step << ": the renamed file is the newest";
        } else {
          ASSERT_EQ(loaded, completed)
              << "step " << step << ": interrupted at point " << crashes.passed().size() - 1;
        }
        completed = loaded;
        continue;
      }
      completed = attempted;
      pointsOfLastWrite = crashes.passed().size();
      if (rng() % 5 == 0) {
        Restart();
        store = SaveFile::Load(name, ring.backupNumber);
        ASSERT_EQ(Content(store), completed) << "step " << step << ": a completed save is loaded";
      }
    }
  }
  for (const Point point : {Point::ChunkWritten, Point::BeforeSync, Point::BeforeRename, Point::AfterRename})
    EXPECT_GE(interruptedAt[point], 50) << "point " << static_cast<int>(point) << " was seldom reached";
}

}  // namespace
