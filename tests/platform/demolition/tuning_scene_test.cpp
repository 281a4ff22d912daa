/*
 * Plays the whole tuning scene with fixed hook sets and checks the outcome against a winning mark
 * of 75 percent, then repeats a run to show that it is deterministic.
 */
#include "tuning_scene.hpp"

#include <gtest/gtest.h>

#include "demolition_test.hpp"
#include "platform/testkit/engine_reset.hpp"

namespace plat::test {
namespace {

class TuningSceneTest : public DemolitionTest {
 protected:
  static TuningResult runFresh(const TuningSettings& settings) {
    // Both tests run the scene twice, so the engine is reset before each run to keep bodies and
    // time from carrying over.
    testkit::resetEngine();
    return runTuningScene(settings);
  }
};

TEST_F(TuningSceneTest, AGoodSetOfHooksWinsAndAPoorOneLoses) {
  TuningSettings settings;
  settings.hooks = goodHooks();
  const TuningResult good = runFresh(settings);
  EXPECT_GE(good.percentage, 75);
  EXPECT_TRUE(good.rested);
  EXPECT_LE(good.seconds, 20.0f);

  settings.hooks = poorHooks();
  const TuningResult poor = runFresh(settings);
  EXPECT_GT(poor.hooked, 0);
  EXPECT_LT(poor.percentage, 75);
  EXPECT_TRUE(poor.rested);
  EXPECT_LE(poor.seconds, 20.0f);
}

TEST_F(TuningSceneTest, TheSameSeedGivesTheSamePercentage) {
  TuningSettings settings;
  settings.hooks = goodHooks();
  settings.seed = 11;
  const TuningResult a = runFresh(settings);
  const TuningResult b = runFresh(settings);
  EXPECT_EQ(a.percentage, b.percentage);
  EXPECT_EQ(a.hooked, b.hooked);
  // Exact equality is intended: both runs must come to rest on the same frame.
  EXPECT_EQ(a.seconds, b.seconds);
  EXPECT_TRUE(a.rested);
}

}  // namespace
}  // namespace plat::test
