/*
 * Checks that TuneMono sorts the tunable fields of a manager's systems into float, int and bool
 * lists. Tune() reaches them through each system's Fields(), where v.Tune marks a member as
 * tunable. The entries point into the systems, so writing through them changes the running system,
 * and they must not be used after it is gone.
 */
#include "foundation/utilities/tune_mono.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "ecs/world.hpp"
#include "platform/testkit/engine_test.hpp"

namespace {

using NuvakLib::Tune::TuneMono;

struct Settings {};

class MoverSystem : public Nuvak::Ecs::System {
 public:
  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    // Passed to the visitor without Tune, so it appears in none of the three lists.
    v("settings", settings);
    // The call order sets the order within a type: speed, then drag, with the int and bool between
    // them going elsewhere.
    v.Tune("speed", speed);
    v.Tune("lives", lives);
    v.Tune("enabled", enabled);
    v.Tune("drag", drag);
  }
  Settings* settings = nullptr;
  float speed = 2.0f;
  int lives = 3;
  bool enabled = true;
  float drag = 0.5f;
};

class PlainSystem : public Nuvak::Ecs::System {};

class TuneMonoTest : public plat::testkit::EngineTest {};

TEST_F(TuneMonoTest, CollectsTunableFieldsByTypeInSystemOrder) {
  Nuvak::Ecs::World world;
  Nuvak::Ecs::SystemManager manager(world);
  manager.AddSystem(std::make_unique<PlainSystem>());
  // The manager takes ownership; the returned reference lets the test compare addresses and read
  // the fields later.
  MoverSystem& mover = manager.AddSystem(std::make_unique<MoverSystem>());
  TuneMono& tune = TuneMono::Tune(manager);
  EXPECT_EQ(tune.gameObject().name(), "--- TUNE ---");
  EXPECT_EQ(tune.systemManager, &manager);
  ASSERT_EQ(tune.floatValues.size(), 2u);
  ASSERT_EQ(tune.intValues.size(), 1u);
  ASSERT_EQ(tune.boolValues.size(), 1u);
  EXPECT_EQ(tune.floatValues[0].fieldInfo.name, "speed");
  EXPECT_EQ(tune.floatValues[1].fieldInfo.name, "drag");
  EXPECT_EQ(tune.floatValues[0].system, &mover);
  // The collected fields are the systems' own.
  *tune.floatValues[0].fieldInfo.value = 7.0f;
  *tune.boolValues[0].fieldInfo.value = false;
  EXPECT_EQ(mover.speed, 7.0f);
  EXPECT_FALSE(mover.enabled);
}

TEST_F(TuneMonoTest, SystemsWithoutTunableFieldsGiveEmptyLists) {
  Nuvak::Ecs::World world;
  Nuvak::Ecs::SystemManager manager(world);
  manager.AddSystem(std::make_unique<PlainSystem>());
  TuneMono& tune = TuneMono::Tune(manager);
  EXPECT_TRUE(tune.floatValues.empty());
  EXPECT_TRUE(tune.intValues.empty());
  EXPECT_TRUE(tune.boolValues.empty());
}

}  // namespace
