/*
 * Gives each bridge test fresh process-wide state and a small level to work in. ResetCore runs
 * after the engine's own set-up and again after its tear-down, so registered types, frame time and
 * hooks do not pass between tests. A test registers its component types, calls StartLevel, and
 * only then Bound, which uses the level's world without a null check.
 */
#include "tests/bridge/bridge_test.hpp"

#include <algorithm>

#include "base/process_state.hpp"
#include "bridge/process_resets.hpp"
#include "bridge/systems/transform_system.hpp"
#include "ecs/d_time.hpp"
#include "ecs/engine_hooks.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/wake_batch.hpp"

namespace BridgeTest {

void BridgeTest::ResetCore() {
  registerProcessResets();
  base::ProcessState::resetAll();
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
  // The level goes first, while the engine and the type registry it was built on are still up.
  level.reset();
  EngineTest::TearDown();
  ResetCore();
}

plat::GameObject& MakeTemplate(const std::function<plat::GameObject&()>& build) {
  plat::WakeBatch batch;
  plat::GameObject& root = build();
  // Marked while the batch is still open; the batch closes on return, after the mark is set.
  plat::SceneRegistry::markAsTemplate(root);
  return root;
}

int BridgeTest::Errors() {
  return static_cast<int>(
      std::count_if(log().lines().begin(), log().lines().end(),
                    [](const base::LogLine& l) { return l.level == base::LogLevel::Error; }));
}

Level& BridgeTest::StartLevel(const std::function<void(Level&)>& addSystems) {
  level = std::make_unique<Level>();
  level->Add<Systems::TransformSystem>();
  if (addSystems) addSystems(*level);
  level->Begin();
  return *level;
}

Entity BridgeTest::Bound(plat::Vector3 position) {
  const Entity e = GameObjectEntity::CreateEntity(level->world);
  e.GetComponent<TransformComp>().transform->setPosition(position);
  return e;
}

std::string BridgeTest::ObjectName(Entity e) {
  return e.GetComponent<TransformComp>().transform->gameObject().name();
}

Level::Level() = default;

void Level::Begin() {
  manager.HandleInjections();
  manager.PreAwake();
}

}  // namespace BridgeTest
