#include "base/process_resets.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/process_state.hpp"
#include "base/random.hpp"

namespace {

// Drawn before any test runs: the start of the run's sequence.
const std::uint32_t firstDrawOfTheRun = base::Random::next();

TEST(BaseProcessResetsTest, RandomStartsItsSequenceOver) {
  base::Random::initState(7);
  (void)base::Random::next();
  base::registerProcessResets();
  base::ProcessState::resetAll();
  EXPECT_EQ(base::Random::next(), firstDrawOfTheRun);
}

}  // namespace
