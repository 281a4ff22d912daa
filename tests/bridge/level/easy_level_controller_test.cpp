// The level host: the order of its wake steps, the time step it publishes
// before each phase, and the engine hooks it installs.

#include "bridge/level/easy_level_controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/d_time.hpp"
#include "ecs/engine_hooks.hpp"
#include "ecs/filter.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using plat::testkit::SceneBuilder;

/// Records each phase with the time step it saw.
class ProbeSystem : public System {
 public:
  // The vector is the fixture's, and TestLevel is given the same one, so entries from the host and
  // from the probe stand in one list in the order the calls really happened.
  explicit ProbeSystem(std::vector<std::string>& trace) : trace_(trace) {}
  // The probe does not set the filter itself. It offers it to the visitor here, and PreAwake then
  // reports whether the filter had a world by that time.
  void Fields(FieldVisitor& v) override { v("healthFilter", healthFilter); }

  void PreAwake() override {
    // std::to_string turns the comparison into 1 or 0 and a float into six decimals, so 0.5 is
    // recorded as "0.500000". The expected strings in the tests rely on both forms.
    trace_.push_back("PreAwake bound=" + std::to_string(healthFilter.world != nullptr) +
                     " fixed=" + std::to_string(DTime::fixedDeltaTime));
  }
  void Awake() override { trace_.push_back("Awake fixed=" + std::to_string(DTime::fixedDeltaTime)); }
  void Start() override { trace_.push_back("Start"); }
  // Reads deltaTime, not fixedDeltaTime, to show that the host publishes the fixed step as the
  // current step during this phase.
  void FixedUpdate() override { trace_.push_back("FixedUpdate " + std::to_string(DTime::deltaTime)); }
  void Update() override {
    trace_.push_back("Update " + std::to_string(DTime::deltaTime) +
                     " hookTime=" + std::to_string(EngineHooks::FrameTime()) +
                     " pressed=" + std::to_string(EngineHooks::PrimaryPressedThisFrame()));
  }
  void LateUpdate() override { trace_.push_back("LateUpdate " + std::to_string(DTime::deltaTime)); }
  void OnDestroy() override { trace_.push_back("OnDestroy"); }

  Filter<HealthComp> healthFilter;

 private:
  std::vector<std::string>& trace_;
};

class EasyLevelControllerTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<HealthComp>();
  }

  // The wake steps have run by the time build() returns, so a test must set the engine's fixed
  // step before calling this and can read the trace straight after.
  plat::GameObject& BuildHost() {
    return SceneBuilder("Level")
        .add<TestLevel>([this](TestLevel& level) {
          level.trace = &trace;
          level.addSystems = [this](SystemManager& m) { m.AddSystem(std::make_unique<ProbeSystem>(trace)); };
        })
        .build();
  }

  std::vector<std::string> trace;
};

TEST_F(EasyLevelControllerTest, WakeRunsTheStepsInOrderAndPublishesTheFixedStepAfterAwake) {
  DTime::fixedDeltaTime = 0.5f;  // left by an earlier level
  plat::Time::setFixedDeltaTime(0.025f);
  BuildHost();
  EXPECT_EQ(trace, (std::vector<std::string>{"AddSystems", "OnInject", "PreAwake bound=1 fixed=0.500000",
                                             "Awake fixed=0.500000"}));
  // The two starting values differ to show when the host reads the engine's step: PreAwake and
  // Awake still saw the old 0.5, and 0.025 is in place once waking is over.
  EXPECT_FLOAT_EQ(DTime::fixedDeltaTime, 0.025f);
}

TEST_F(EasyLevelControllerTest, EachPhaseSeesItsTimeStep) {
  plat::Time::setFixedDeltaTime(0.02f);
  BuildHost();
  trace.clear();
  // A later change of the engine's step is not seen: the level keeps the step read at wake.
  plat::Time::setFixedDeltaTime(0.01f);
  plat::InputDriver::press(0);
  // The engine decides how many fixed updates run, and the level decides the step they see. At the
  // engine's 0.01, a frame of 0.035 holds three whole steps, yet each one is traced with the 0.02
  // read at wake.
  frame(0.035f);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "Start", "FixedUpdate 0.020000", "FixedUpdate 0.020000", "FixedUpdate 0.020000",
                       "Update 0.035000 hookTime=0.035000 pressed=1", "LateUpdate 0.035000"}));
  trace.clear();
  frame(0.05f);
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), "LateUpdate 0.050000");
  // Looks for the Update entry by value, because the number of fixed updates before it depends on
  // time left over from the last frame. The press lasted one frame, hence pressed=0.
  EXPECT_NE(std::find(trace.begin(), trace.end(), "Update 0.050000 hookTime=0.050000 pressed=0"),
            trace.end());
}

TEST_F(EasyLevelControllerTest, DestroyingTheHostEndsTheLevelOnce) {
  plat::GameObject& host = BuildHost();
  frames(1);
  trace.clear();
  plat::destroy(host);
  // The second frame would show a repeated OnDestroy, or a phase still running on the ended level.
  frames(2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "OnDestroy"), 1);
  EXPECT_EQ(trace.back(), "OnDestroy");
}

}  // namespace
}  // namespace BridgeTest
