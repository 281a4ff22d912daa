/*
 * Checks how a headless run ends, either at its frame limit or when a script quits, by reading the
 * exit code and the frame count that Time keeps afterwards.
 */
#include "platform/app/app_runner.hpp"

#include <gtest/gtest.h>

#include "platform/core/application.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/script.hpp"
#include "platform/core/time.hpp"
#include "platform/input/screen.hpp"
#include "platform/testkit/engine_test.hpp"
#include "tests/platform/app/headless_options.hpp"

namespace plat {
namespace {

class QuitOnFifthUpdate : public Script {
 protected:
  void update() override {
    // Counts before comparing, so the fifth update quits, and that frame is still completed and
    // counted.
    if (++updates_ == 5) Application::quit();
  }

 private:
  int updates_ = 0;
};

using AppRunnerTest = testkit::EngineTest;

TEST_F(AppRunnerTest, AHeadlessRunTakesVirtualFramesOnTheScreenItIsGivenThenQuits) {
  EXPECT_EQ(AppRunner::run(test::headlessOptions(12)), 0);
  EXPECT_EQ(Time::frameCount(), 12);
  // Twelve virtual frames of 1/60 s make 0.2 s, however fast the run really was.
  EXPECT_NEAR(Time::unscaledTime(), 12.0 / 60.0, 1e-5);
  EXPECT_EQ(Screen::width(), 90);
  EXPECT_EQ(Screen::height(), 160);
  EXPECT_TRUE(Application::isQuitting());
}

TEST_F(AppRunnerTest, AnApplicationThatQuitsEndsTheRun) {
  GameObject::create("Quitter").addComponent<QuitOnFifthUpdate>();
  EXPECT_EQ(AppRunner::run(test::headlessOptions(0)), 0);  // no frame limit
  EXPECT_EQ(Time::frameCount(), 5);
}

}  // namespace
}  // namespace plat
