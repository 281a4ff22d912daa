// The bridge's hot paths: converting a scene of 1,000 authored objects,
// creating 1,000 entities from a warm pool, and one frame of ParentSystem and
// of DestroySystem over 1,000 entities.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bridge/authoring/destroy_later_serialized.hpp"
#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/authoring/serialized_component.hpp"
#include "bridge/authoring/serialized_tag.hpp"
#include "bridge/camera/camera_comp.hpp"
#include "bridge/components/parent_comp.hpp"
#include "bridge/framework_types.hpp"
#include "bridge/systems/destroy_system.hpp"
#include "bridge/systems/level_loading_system.hpp"
#include "bridge/systems/parent_system.hpp"
#include "bridge/systems/transform_system.hpp"
#include "ecs/d_time.hpp"
#include "ecs/system_manager.hpp"
#include "ecs/type_manager.hpp"
#include "ecs/world.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/wake_batch.hpp"
#include "platform/render/camera.hpp"
#include "platform/testkit/engine_reset.hpp"

namespace {

using namespace Nuvak::Ecs;
using namespace Nuvak::NuvakEcsYondraIntegration;
using plat::Vector3;

struct HealthComp : IComponent {
  int value = 0;
  template <class V>
  void fields(V& v) {
    v("value", value);
  }
};
struct EnemyTag : ITag {};
class HealthSerialized : public SerializedComponent<HealthComp> {};
class EnemySerialized : public SerializedTag<EnemyTag> {};

// Each benchmark calls this, but registration runs only while the type manager is uninitialised.
// Init comes last because it closes the set-up that the registrations before it fill.
void RegisterTypes() {
  if (TypeManager::IsInitialised()) return;
  RegisterFrameworkTypes();
  TypeManager::RegisterComponents<HealthComp>();
  TypeManager::RegisterTags<EnemyTag>();
  TypeManager::Init();
}

/// A world and manager with the given systems, bound and pre-awoken.
struct Level {
  // Builds a ready level in the order the manager is given its systems: TransformSystem takes
  // index 0 and the Extra systems follow in template order, so With<ParentSystem>() puts
  // ParentSystem at index 1. The benchmarks below index into the manager on that basis.
  template <class... Extra>
  static std::unique_ptr<Level> With() {
    auto level = std::make_unique<Level>();
    level->manager.AddSystem(std::make_unique<Systems::TransformSystem>());
    (level->manager.AddSystem(std::make_unique<Extra>()), ...);
    level->manager.HandleInjections();
    level->manager.PreAwake();
    return level;
  }
  // The manager is built from a reference to the world, so the world must be declared first;
  // members are destroyed in reverse, which takes the manager down before the world it refers to.
  World world;
  SystemManager manager{world};
};

// 1,000 objects (100 parents of 9 children), each with a GameObjectEntity, two
// authoring components and a tag; the data of each set-up is built as at a level's start.
void BM_ConvertScene1000(benchmark::State& state) {
  plat::testkit::resetEngine();
  RegisterTypes();
  std::vector<GameObjectEntity*> objects;
  for (int group = 0; group < 100; ++group) {
    plat::GameObject& parent = plat::GameObject::create("Group");
    for (int i = 0; i < 10; ++i) {
      // The parent itself is the first of its group's ten objects, so 100 groups give 100 parents
      // and 900 children, 1,000 in all.
      plat::GameObject& object = i == 0 ? parent : plat::GameObject::create("Part");
      if (i > 0) object.transform().setParent(&parent.transform());
      objects.push_back(&object.addComponent<GameObjectEntity>());
      object.addComponent<HealthSerialized>().component.value = i;
      object.addComponent<DestroyLaterSerialized>().component.lifeTime = 10.0f;
      object.addComponent<EnemySerialized>();
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    // The authored objects outlive the iterations while each level does not. Dropping their data
    // here makes every timed Awake build it again instead of only the first.
    for (GameObjectEntity* object : objects) object->prefabData.reset();
    // Set up by hand rather than through With, because LevelLoadingSystem is the only system
    // wanted and Awake has to be left for the timed part.
    auto level = std::make_unique<Level>();
    level->manager.AddSystem(std::make_unique<Systems::LevelLoadingSystem>());
    level->manager.HandleInjections();
    level->manager.PreAwake();
    state.ResumeTiming();
    level->manager.Awake();
    benchmark::DoNotOptimize(level->world.GetNumberOfEntities());
    state.PauseTiming();
    // Tearing the level down is kept out of the measurement. The timer must run again before the
    // iteration ends, since the library stops it itself when the loop finishes.
    level.reset();
    state.ResumeTiming();
  }
  plat::testkit::resetEngine();
}
BENCHMARK(BM_ConvertScene1000)->Unit(benchmark::kMillisecond);

void BM_CreatePooled1000FromWarmPool(benchmark::State& state) {
  plat::testkit::resetEngine();
  RegisterTypes();
  plat::GameObject* coin = nullptr;
  {
    // The batch's scope covers the whole construction, so the coin has its components and is
    // marked as a template before the batch ends.
    plat::WakeBatch batch;
    coin = &plat::GameObject::create("Coin");
    coin->addComponent<GameObjectEntity>();
    coin->addComponent<HealthSerialized>();
    plat::SceneRegistry::markAsTemplate(*coin);
  }
  auto level = Level::With<>();
  std::vector<Entity> entities(1000);
  const auto createAll = [&] {
    for (Entity& e : entities) e = GameObjectEntity::CreateEntityPooled(level->world, *coin);
  };
  const auto releaseAll = [&] {
    for (Entity e : entities) e.Destroy();
  };
  // One untimed round of creating and destroying fills the pool. Each iteration also ends with its
  // entities released, so the next one starts from the same warm pool.
  createAll();
  releaseAll();
  for (auto _ : state) {
    createAll();
    state.PauseTiming();
    releaseAll();
    state.ResumeTiming();
  }
  level.reset();
  plat::testkit::resetEngine();
}
BENCHMARK(BM_CreatePooled1000FromWarmPool)->Unit(benchmark::kMicrosecond);

// 1,000 followers of 1,000 parent entities, a quarter without rotation.
void BM_ParentSystem1000(benchmark::State& state) {
  plat::testkit::resetEngine();
  RegisterTypes();
  auto level = Level::With<Systems::ParentSystem>();
  for (int i = 0; i < 1000; ++i) {
    const Entity parent = GameObjectEntity::CreateEntity(level->world);
    parent.GetComponent<TransformComp>().transform->setPosition({static_cast<float>(i), 0.0f, 0.0f});
    const Entity follower = GameObjectEntity::CreateEntity(level->world);
    // The empty braces initialise the IComponent base, which comes before the members in aggregate
    // initialisation; the values after them fill the component's own fields in order.
    follower.AddComponent(ParentComp{{}, parent, {0.0f, 1.0f, 0.0f}, plat::Quaternion::identity()});
    if (i % 4 == 0) follower.AddTag<ParentNoRotationSyncComp>();
  }
  // Index 1 relies on With adding TransformSystem first. The cast is unchecked, so a change to
  // that order would call Update on the wrong type.
  auto& system = static_cast<Systems::ParentSystem&>(*level->manager.systems[1]);
  for (auto _ : state) system.Update();
  level.reset();
  plat::testkit::resetEngine();
}
BENCHMARK(BM_ParentSystem1000)->Unit(benchmark::kMicrosecond);

// 1,000 entities with a lifetime, an owner and an off-screen box, one camera
// entity; nothing is due, so every frame tests all of them.
void BM_DestroySystem1000(benchmark::State& state) {
  plat::testkit::resetEngine();
  RegisterTypes();
  // A frame time of zero keeps the lifetimes of 1000 from running down, however many iterations
  // the library chooses.
  Nuvak::Ecs::DTime::deltaTime = 0.0f;
  auto level = Level::With<Systems::DestroySystem>();
  const Entity camera = GameObjectEntity::CreateEntity(level->world);
  plat::Camera& lens =
      camera.GetComponent<TransformComp>().transform->gameObject().addComponent<plat::Camera>();
  camera.AddComponent(Nuvak::CameraSystems::CameraComp{{}, lens});
  // The owner is never destroyed here, so the 1,000 entities tied to it have no reason to go.
  const Entity owner = GameObjectEntity::CreateEntity(level->world);
  for (int i = 0; i < 1000; ++i) {
    const Entity e = GameObjectEntity::CreateEntity(level->world);
    // Depth runs from 5 to 54 and then repeats: entities 0 and 50 both stand at z = 5, entity 49
    // at z = 54.
    e.GetComponent<TransformComp>().transform->setPosition({0.0f, 0.0f, 5.0f + static_cast<float>(i % 50)});
    e.AddComponent(DestroyLaterComp{{}, 1000.0f});
    e.AddComponent(DestroyTogetherComp{{}, owner});
    e.AddComponent(DestroyOutOfScreenComp{{}, Vector3::one()});
  }
  auto& system = static_cast<Systems::DestroySystem&>(*level->manager.systems[1]);
  for (auto _ : state) system.LateUpdate();
  // The 1,000 entities plus the camera and the owner make 1,002. Any loss would leave later frames
  // with less to test, so the result is reported as an error instead of a time.
  if (level->world.GetNumberOfEntities() != 1002) state.SkipWithError("entities were destroyed");
  level.reset();
  plat::testkit::resetEngine();
}
BENCHMARK(BM_DestroySystem1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main for the executable, so other benchmark files linked with it must only register
// their cases.
BENCHMARK_MAIN();
