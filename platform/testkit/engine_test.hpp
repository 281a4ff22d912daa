#pragma once
// A GoogleTest fixture for tests that use scene objects: a fresh engine before
// and after each test, the log captured (printed when the test fails), and
// frame helpers.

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
