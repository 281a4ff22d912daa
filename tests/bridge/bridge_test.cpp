#include "tests/bridge/bridge_test.hpp"

#include <algorithm>

#include "ecs/d_time.hpp"
#include "ecs/engine_hooks.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/wake_batch.hpp"

namespace BridgeTest {

void BridgeTest::ResetCore() {
  TypeManager::ResetForTests();
  DTime::ResetForTests();
  EngineHooks::ResetForTests();
  TestLevel::sceneSystems = nullptr;
}

void BridgeTest::SetUp() {
  EngineTest::SetUp();
  ResetCore();
}

void BridgeTest::TearDown() {
  EngineTest::TearDown();
  ResetCore();
}

plat::GameObject& BridgeTest::MakeTemplate(const std::function<plat::GameObject&()>& build) {
  plat::WakeBatch batch;
  plat::GameObject& root = build();
  plat::SceneRegistry::markAsTemplate(root);
  return root;
}

int BridgeTest::Errors() {
  return static_cast<int>(
      std::count_if(log().lines().begin(), log().lines().end(),
                    [](const base::LogLine& l) { return l.level == base::LogLevel::Error; }));
}

Level::Level() = default;

void Level::Begin() {
  manager.HandleInjections();
  manager.PreAwake();
}

}  // namespace BridgeTest
