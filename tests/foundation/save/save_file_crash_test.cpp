// Saves interrupted at random points of the write, the sync and the rename. After
// each interruption the program "restarts" and loads: it must find the last
// completed save, or the interrupted one once that got through its rename; never
// a mix of two saves, never anything older.

#include <gtest/gtest.h>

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
      key, std::string(rng() % (plat::Files::kWriteChunkSize / 4), static_cast<char>('a' + step % 26)));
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
  const Ring rings[] = {{2, 1000}, {3, 150}, {-1, 150}};
  std::mt19937 rng(1234);
  std::map<Point, int> interruptedAt;

  for (const Ring& ring : rings) {
    SCOPED_TRACE("ring of " + std::to_string(ring.backupNumber));
    const std::string name = "ring" + std::to_string(ring.backupNumber + 1);
    SaveFile store = SaveFile::Load(name, ring.backupNumber);
    const plat::testing::SavingStore saving{
        [&](int step) { Change(store, step, rng); },
        [&] { return Content(store); },
        [&] { store.Save(); },
        [&] {
          Restart();
          store = SaveFile::Load(name, ring.backupNumber);
        },
    };
    for (const auto& [point, count] : plat::testing::interruptSaves(crashes, saving, ring.interruptions, rng))
      interruptedAt[point] += count;
    if (HasFailure()) return;
  }
  for (const Point point : {Point::ChunkWritten, Point::BeforeSync, Point::BeforeRename, Point::AfterRename})
    EXPECT_GE(interruptedAt[point], 50) << "point " << static_cast<int>(point) << " was seldom reached";
}

}  // namespace
