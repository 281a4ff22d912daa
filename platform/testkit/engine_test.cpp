/*
 * Wraps each test in two engine resets and holds the log capture until after the second, when a
 * failed test prints it.
 */
#include "platform/testkit/engine_test.hpp"

#include <iostream>

#include "platform/core/player.hpp"
#include "platform/testkit/engine_reset.hpp"

namespace plat::testkit {

void EngineTest::SetUp() {
  resetEngine();
  log_ = std::make_unique<base::LogCapture>();
}

void EngineTest::TearDown() {
  resetEngine();
  if (HasFailure())
    for (const base::LogLine& line : log_->lines()) std::cerr << "[log] " << line.text << '\n';
  log_.reset();
}

void EngineTest::frames(int n) {
  for (int i = 0; i < n; ++i) Player::frame();
}

void EngineTest::frame(float seconds) { Player::frame(seconds); }

// A frame runs before the first check, even if the condition already holds; a maxFrames of 0 gives
// false.
bool EngineTest::runUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    Player::frame();
    if (condition()) return true;
  }
  return false;
}

}  // namespace plat::testkit
