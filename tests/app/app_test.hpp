#pragma once
// The fixture of the program's tests: every library's process-wide state reset
// before and after each test, a fresh data folder, and a portrait screen of
// 540 x 960 (the window's size).

#include "app/process_resets.hpp"
#include "base/process_state.hpp"
#include "platform/input/screen.hpp"
#include "platform/io/files.hpp"
#include "platform/testkit/engine_test.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace app::test {

class AppTest : public plat::testkit::EngineTest {
 protected:
  void SetUp() override {
    registerProcessResets();
    EngineTest::SetUp();
    freshProcess();
  }

  /// The process as at the start of a run again, on the same data folder.
  void freshProcess() const {
    base::ProcessState::resetAll();
    plat::Files::setPersistentDataPath(data.path());
    plat::Screen::setSize(540, 960);
  }

  plat::testing::TempFolder data;
};

}  // namespace app::test
