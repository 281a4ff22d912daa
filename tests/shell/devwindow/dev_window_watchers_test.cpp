#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/destroy.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/input/screen.hpp"
#include "shell/devwindow/dev_window.hpp"
#include "shell/devwindow/dev_window_listener.hpp"
#include "shell/devwindow/dev_window_system.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::DevWindow::test {
namespace {

using Scripts::test::ShellTest;

constexpr std::int32_t L = DevWindowSystem::left;
constexpr std::int32_t R = DevWindowSystem::right;
const detail::TapSequence kSequence{L, R, R, L, R, L};

// A tap as the side and half of the screen it lands in.
struct Tap {
  std::int32_t side;
  bool upper = true;
};

class DevWindowWatchersTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    plat::Screen::setSize(1080, 1920);
    copyShippedAsset("resources/DevWindow.prefab.json");
  }

  /// Taps in one frame each; after each, `afterFrame` runs (a system's update).
  static void tap(const std::vector<Tap>& taps, const std::function<void()>& afterFrame = {}) {
    for (const Tap& t : taps) {
      // Off the console's controls, which a tap on an open console would hit.
      plat::InputDriver::tap({t.side == L ? 100.0f : 980.0f, t.upper ? 1850.0f : 300.0f});
      frames(1);
      if (afterFrame) afterFrame();
    }
  }
  static std::vector<Tap> sequenceTaps() {
    std::vector<Tap> taps;
    for (std::int32_t side : kSequence) taps.push_back({side});
    return taps;
  }
};

TEST_F(DevWindowWatchersTest, TheSystemOpensTheConsoleAfterTheSequenceInTheUpperHalf) {
  DevWindowSystem system;
  system.sequence = kSequence;
  const auto update = [&] { system.Update(); };

  // Wrong at the fifth step: start again; the mismatching tap is no first step.
  tap({{L}, {R}, {R}, {L}, {L}}, update);
  EXPECT_EQ(system.stepIdx, 0);
  tap({{L}, {R}, {R}, {L}, {R}}, update);
  EXPECT_EQ(system.stepIdx, 5);
  tap({{L, false}, {R, false}}, update);
  EXPECT_EQ(system.stepIdx, 5) << "taps in the lower half change nothing";
  frames(3);
  update();
  EXPECT_EQ(system.stepIdx, 5) << "nor do frames without a tap";
  EXPECT_FALSE(DevWindow::InstanceExists());
  tap({{L}}, update);
  EXPECT_TRUE(DevWindow::InstanceExists());
  ASSERT_TRUE(system.devWindow);
  EXPECT_EQ(system.devWindow.get(), &DevWindow::Instance()->gameObject());

  tap(sequenceTaps(), update);
  EXPECT_EQ(system.stepIdx, 0) << "held at the start while the console exists";

  plat::destroy(*system.devWindow);
  frames(1);
  EXPECT_FALSE(system.devWindow);
  tap(sequenceTaps(), update);
  EXPECT_TRUE(system.devWindow) << "once closed, the sequence opens it again";
}

TEST_F(DevWindowWatchersTest, TheListenerOpensTheConsoleOnceInItsLifetime) {
  auto& listener = plat::GameObject::create("Listener").addComponent<DevWindowListener>();
  listener.sequence = kSequence;
  frames(1);
  tap({{L}, {R}, {L}});  // a mistake at the third step
  tap(sequenceTaps());
  ASSERT_TRUE(listener.devWindow);
  EXPECT_TRUE(DevWindow::InstanceExists());

  plat::destroy(*listener.devWindow);
  frames(1);
  tap(sequenceTaps());
  EXPECT_FALSE(DevWindow::InstanceExists()) << "its watch ended with the first opening";
}

}  // namespace
}  // namespace TheGame::Scripts::DevWindow::test
