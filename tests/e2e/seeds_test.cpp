#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/e2e/autoplay_run.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace app::test {
namespace {

// The levels are neither all won nor all lost by the bot's aim: over a few
// seeds both results occur, and every run ends without a stuck level.
TEST(Seeds, AFewSeedsGiveBothWinsAndLosses) {
  std::set<std::string> results;
  for (const char* seed : {"1", "2", "3"}) {
    SCOPED_TRACE(seed);
    plat::testing::TempFolder data;
    const AutoplayRun run = runAutoplay(data.path(), {"--levels", "3", "--seed", seed});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.levels().size(), 3u);
    for (const plat::Json& level : run.levels()) results.insert(level["result"].get<std::string>());
  }
  EXPECT_TRUE(results.contains("win"));
  EXPECT_TRUE(results.contains("loss"));
}

}  // namespace
}  // namespace app::test
