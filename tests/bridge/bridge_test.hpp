#pragma once
// The bridge's test fixture and test types: a fresh engine and core registry per
// test (each test registers the component and tag types it uses), a few
// components with their authoring classes, and a level host whose systems the
// test chooses.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/authoring/destroy_together_serialized.hpp"
#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/authoring/serialized_action.hpp"
#include "bridge/authoring/serialized_component.hpp"
#include "bridge/authoring/serialized_tag.hpp"
#include "bridge/camera/camera_comp.hpp"
#include "bridge/components/animator_comp.hpp"
#include "bridge/components/call_later_comp.hpp"
#include "bridge/components/destroy_later_comp.hpp"
#include "bridge/components/destroy_out_of_screen_comp.hpp"
#include "bridge/components/destroy_together_comp.hpp"
#include "bridge/components/line_renderer_comp.hpp"
#include "bridge/components/nav_agent_comp.hpp"
#include "bridge/components/parent_comp.hpp"
#include "bridge/components/parent_no_rotation_sync_comp.hpp"
#include "bridge/components/parent_transform_comp.hpp"
#include "bridge/components/particle_comp.hpp"
#include "bridge/components/ragdoll_comp.hpp"
#include "bridge/components/transform_comp.hpp"
#include "bridge/level/easy_level_controller.hpp"
#include "ecs/system_manager.hpp"
#include "ecs/type_manager.hpp"
#include "ecs/world.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/testkit/engine_test.hpp"

namespace BridgeTest {

using namespace Nuvak::Ecs;
using namespace Nuvak::NuvakEcsYondraIntegration;

struct HealthComp : IComponent {
  int value = 0;
  template <class V>
  void fields(V& v) {
    v("value", value);
  }
};

struct SpeedComp : IComponent {
  float speed = 0.0f;
  float acceleration = 0.0f;
  static SpeedComp Default() {
    SpeedComp d;
    d.speed = 3.5f;
    d.acceleration = 1.25f;
    return d;
  }
  template <class V>
  void fields(V& v) {
    v("speed", speed);
    v("acceleration", acceleration);
  }
};

struct ArmourComp : IComponent {
  int armour = 0;
  template <class V>
  void fields(V& v) {
    v("armour", armour);
  }
};

/// The entity of another object, read at set-up.
struct PeerComp : IComponent {
  Entity peer;
};

struct EnemyTag : ITag {};
struct BossTag : ITag {};

class HealthSerialized : public SerializedComponent<HealthComp> {};
class SpeedSerialized : public SerializedComponent<SpeedComp> {};
class ArmourSerialized : public SerializedComponent<ArmourComp> {};

class PeerSerialized : public SerializedComponent<PeerComp> {
 public:
  plat::Ref<GameObjectEntity> other;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("other", other);
  }
  std::any GetComponentData(World& world) override {
    component.peer = other->entity;
    return SerializedComponent<PeerComp>::GetComponentData(world);
  }
};

class EnemySerialized : public SerializedTag<EnemyTag> {};
class BossSerialized : public SerializedTag<BossTag> {};

/// Records what the entity holds when the action runs.
class ProbeAction : public SerializedAction {
 public:
  void Action(World&, Entity entity) override {
    seen = entity;
    positionSeen = transform().position();
    hadTransform = entity.HasComponent<TransformComp>();
    hadHealth = entity.HasComponent<HealthComp>();
    hadEnemy = entity.HasTag<EnemyTag>();
    ++runs;
  }
  Entity seen = Entity::Null;
  plat::Vector3 positionSeen;
  bool hadTransform = false;
  bool hadHealth = false;
  bool hadEnemy = false;
  int runs = 0;
};

/// A level host whose systems the test adds.
class TestLevel : public NuvakEcsYondra::EasyLevelController {
 public:
  std::function<void(SystemManager&)> addSystems;
  std::function<void(SystemManager&)> onInject;
  std::vector<std::string>* trace = nullptr;
  /// The systems of hosts made by a scene load (which cannot set addSystems first).
  static inline std::function<void(SystemManager&)> sceneSystems;

 protected:
  void AddSystems() override {
    if (trace) trace->push_back("AddSystems");
    if (addSystems)
      addSystems(*manager);
    else if (sceneSystems)
      sceneSystems(*manager);
  }
  void OnInject() override {
    if (trace) trace->push_back("OnInject");
    if (onInject) onInject(*manager);
  }
};

/// A world with a manager (for tests that drive systems by hand).
struct Level {
  Level();
  template <class S>
  S& Add() {
    return manager.AddSystem(std::make_unique<S>());
  }
  /// HandleInjections and PreAwake.
  void Begin();

  World world;
  SystemManager manager{world};
};

class BridgeTest : public plat::testkit::EngineTest {
 public:
  /// A new entity of the level bound to a new object at the position.
  Entity Bound(plat::Vector3 position = plat::Vector3::zero());

 protected:
  void SetUp() override;
  void TearDown() override;

  /// Registers the test's types and closes the registry.
  template <ComponentType... Cs>
  static void Register() {
    TypeManager::RegisterComponents<TransformComp, Cs...>();
  }
  template <TagType... Ts>
  static void RegisterTags() {
    TypeManager::RegisterTags<Ts...>();
  }

  /// A level with TransformSystem, then the test's systems, bound and pre-awoken.
  Level& StartLevel(const std::function<void(Level&)>& addSystems = {});

  /// The name of the entity's scene object.
  static std::string ObjectName(Entity e);
  /// How many error lines were logged.
  int Errors();

  std::unique_ptr<Level> level;

 private:
  static void ResetCore();
};

/// A template (never woken) built by the function inside a wake batch.
plat::GameObject& MakeTemplate(const std::function<plat::GameObject&()>& build);

}  // namespace BridgeTest
