#pragma once
// A GoogleTest fixture for tests that use scene objects: every process-wide
// state back at its start before and after each test (resetEngine), the log
// captured (printed when the test fails), and frame helpers.
//
// A library above the platform hooks its own state in the same way: it lists
// its resets in its registerProcessResets() (declared in
// <lib>/process_resets.hpp), which first calls the registerProcessResets() of
// the libraries below it and then base::ProcessState::add()s its own. Its test
// fixture derives from EngineTest and calls its library's
// registerProcessResets() at the start of SetUp, before EngineTest::SetUp();
// registering is idempotent and lasts for the run, so from then on every
// reset runs before and after each test of the binary:
//
//   class FoundationTest : public plat::testkit::EngineTest {
//    protected:
//     void SetUp() override {
//       NuvakLib::registerProcessResets();
//       EngineTest::SetUp();
//     }
//   };

#include <gtest/gtest.h>

#include <functional>

#include "base/log.hpp"

namespace plat::testkit {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Runs n frames of the Player's virtual frame time.
  static void frames(int n);
  /// Runs one frame of the given unscaled frame time.
  static void frame(float seconds);
  /// Runs frames until the condition holds (checked after each); false when it
  /// still fails after maxFrames.
  static bool runUntil(const std::function<bool()>& condition, int maxFrames = 600);

  base::LogCapture& log() { return *log_; }

 private:
  std::unique_ptr<base::LogCapture> log_;
};

}  // namespace plat::testkit
