// The framework's registrations: every component and tag type once, and every
// authoring class by name, read from a scene file in the authoring convention.

#include "bridge/framework_types.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "bridge/camera/cam_target_follow_comp.hpp"
#include "bridge/camera/cam_target_follow_look_comp.hpp"
#include "bridge/camera/cam_target_look_comp.hpp"
#include "bridge/camera/cam_target_see_comp.hpp"
#include "bridge/camera/follower_cam_tag_comp.hpp"
#include "bridge/components/call_later_comp.hpp"
#include "bridge/input/joystick_listener_comp.hpp"
#include "bridge/systems/level_loading_system.hpp"
#include "bridge/systems/transform_system.hpp"
#include "bridge/tween/tween_comp.hpp"
#include "bridge/ui/button_clicked_tag.hpp"
#include "platform/core/component_type.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/scene_manager.hpp"
#include "tests/bridge/bridge_test.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace BridgeTest {
namespace {

using namespace Nuvak::CameraSystems;

// Checks the framework's registration in two ways: by the ids and order that component and tag
// types receive, and by loading a scene file that names the authoring classes and reading the
// components they produce. The scene test registers the types first, then the script names, then
// writes and loads the file, since loading depends on all of these. A last test sets up one
// authoring object by hand to see what a missing reference leaves behind.
class FrameworkTypesTest : public BridgeTest {
 protected:
  // The scene manager and the asset folder keep static state that outlives a test, so both are
  // reset here, before the base fixture takes down the rest.
  void TearDown() override {
    plat::SceneManager::resetForTests();
    plat::AssetFolder::resetForTests();
    BridgeTest::TearDown();
  }
};

TEST_F(FrameworkTypesTest, RegistersEachFrameworkTypeOnceTransformCompFirst) {
  RegisterFrameworkTypes();
  TypeManager::RegisterComponents<HealthComp>();  // the game's types follow
  const auto& components = TypeManager::GetComponentTypes();
  std::set<std::string> names;
  for (const auto& info : components) names.insert(info.name);
  // The set drops repeated names, so equal sizes mean that no name was registered twice.
  EXPECT_EQ(names.size(), components.size());
  EXPECT_EQ(components.front().name, "TransformComp");
  EXPECT_EQ(components.back().name, "HealthComp");
  // Ids follow registration order from zero. HealthComp came last and holds size - 1, so size - 2
  // is the framework's own last component.
  EXPECT_EQ(ComponentIdManager::GetComponentId<CamTargetSeeComp>(), static_cast<int>(components.size()) - 2);
  // The test adds no tag of its own, so the framework's last tag sits at size - 1.
  EXPECT_EQ(TagIdManager::GetTagId<FollowerCamTagComp>(),
            static_cast<int>(TypeManager::GetTagTypes().size()) - 1);
  // Tweens, physics events and pointer input come right after the core's types.
  EXPECT_EQ(ComponentIdManager::GetComponentId<Nuvak::Tween::TweenComp>(), 2);
  // This pins two neighbours rather than a number: types may be added earlier in the list, but
  // nothing may come between these two.
  EXPECT_EQ(
      ComponentIdManager::GetComponentId<Nuvak::NuvakEcsYondraIntegration::Input::JoystickListenerComp>(),
      ComponentIdManager::GetComponentId<CallLaterComp>() - 1);
  EXPECT_EQ(TagIdManager::GetTagId<Nuvak::NuvakEcsYondraIntegration::UI::ButtonClickedTag>(), 0);
}

TEST_F(FrameworkTypesTest, SceneFilesNameEveryAuthoringClass) {
  RegisterFrameworkTypes();
  RegisterFrameworkScriptTypes();
  // The scene file names TestLevel as a component type, so the name has to be known before
  // loading.
  plat::ComponentRegistry::add<TestLevel>("TestLevel");
  // The level is created by the scene load and not by StartLevel, so its systems are supplied
  // through this static hook, which must be set before the load.
  TestLevel::sceneSystems = [](SystemManager& m) {
    m.AddSystem(std::make_unique<Systems::LevelLoadingSystem>());
    m.AddSystem(std::make_unique<Systems::TransformSystem>());
  };
  plat::testing::TempFolder assets;
  plat::AssetFolder::setPath(assets.path());
  std::filesystem::create_directories(assets.path() / "scenes");
  // The stream is a temporary: it is flushed and closed at the end of this statement, so the file
  // is complete when loadScene reads it. In the text, "#hero" refers to the object with that id
  // and "#hero/Ragdoll" to its child by name.
  std::ofstream(assets.path() / "scenes" / "Rig.scene.json") << R"([
    {"name": "Level", "components": [{"type": "TestLevel"}]},
    {"id": "cam", "name": "Camera", "components": [
      {"type": "GameObjectEntity"}, {"type": "Camera"}, {"type": "CameraSerialized", "component": {"camera": "#cam"}},
      {"type": "FollowerCameraSerialized"}, {"type": "DebugEntityMono"}]},
    {"id": "hero", "name": "Hero", "components": [
      {"type": "GameObjectEntity"}, {"type": "Animator"}, {"type": "ParticleSystem"}, {"type": "NavMeshAgent"},
      {"type": "LineRenderer"},
      {"type": "AnimatorSerialized", "animator": "#hero", "listenIk": true},
      {"type": "ParticleSerialized", "component": {"particles": ["#hero"]}},
      {"type": "NavAgentSerialized", "component": {"agent": "#hero"}},
      {"type": "LineRendererSerialized", "component": {"lineRenderer": "#hero"}},
      {"type": "DestroyLaterSerialized", "component": {"lifeTime": 4}},
      {"type": "DestroyOutOfScreenSerialized", "component": {"boundSize": [1, 2, 3]}},
      {"type": "CamTargetFollowSerialized", "component": {"camMinSpeed": 7}},
      {"type": "CamTargetFollowLookSerialized", "useTransform": true},
      {"type": "CamTargetLookSerialized"},
      {"type": "CamTargetSeeSerialized", "component": {"offset": [0, 1, 0]}},
      {"type": "RagdollSerialized", "ragdollGameObject": "#hero/Ragdoll", "ragdollBoneTransforms": ["#hero/Ragdoll"],
       "ragdollBoneTransformRefs": ["#hero"], "headRadiusScale": 2}],
     "children": [{"name": "Ragdoll", "active": false}]},
    {"name": "Sidekick", "components": [
      {"type": "GameObjectEntity"}, {"type": "DestroyTogetherSerialized", "gameObjectEntity": "#hero"}]}])";
  ASSERT_TRUE(plat::SceneManager::loadScene("Rig"));

  const std::vector<GameObjectEntity*> bound = plat::findObjectsOfType<GameObjectEntity>();
  // Camera, Hero and Sidekick carry a GameObjectEntity and Level does not, which makes three. The
  // indexes below rely on the result following the file's order.
  ASSERT_EQ(bound.size(), 3u);
  const Entity camera = bound[0]->entity;
  const Entity hero = bound[1]->entity;
  EXPECT_TRUE(camera.GetComponent<CameraComp>().camera);
  EXPECT_TRUE(camera.HasTag<FollowerCamTagComp>());
  EXPECT_TRUE(hero.GetComponent<AnimatorComp>().ikListener);
  EXPECT_EQ(hero.GetComponent<ParticleComp>().particles.size(), 1u);
  EXPECT_TRUE(hero.GetComponent<NavAgentComp>().agent);
  EXPECT_TRUE(hero.GetComponent<LineRendererComp>().lineRenderer);
  EXPECT_FLOAT_EQ(hero.GetComponent<DestroyLaterComp>().lifeTime, 4.0f);
  EXPECT_EQ(hero.GetComponent<DestroyOutOfScreenComp>().boundSize, (plat::Vector3{1.0f, 2.0f, 3.0f}));
  // Members a node leaves out keep the component's Default().
  const CamTargetFollowComp& follow = hero.GetComponent<CamTargetFollowComp>();
  EXPECT_FLOAT_EQ(follow.camMinSpeed, 7.0f);
  EXPECT_EQ(follow.camInitLocalPos, CamTargetFollowComp::Default().camInitLocalPos);
  // The file gives no rotation, so this is the default: w is 0, which is not the identity
  // rotation, whose w is 1.
  EXPECT_FLOAT_EQ(follow.camInitLocalRotation.w, 0.0f);
  // The node sets just useTransform and has no component block, so the speed comes from the
  // defaults.
  EXPECT_FLOAT_EQ(hero.GetComponent<CamTargetFollowLookComp>().camMinRotationSpeed, 250.0f);
  EXPECT_FLOAT_EQ(hero.GetComponent<CamTargetLookComp>().camExtraRotationSpeedDistanceMultiplier, 5.0f);
  EXPECT_EQ(hero.GetComponent<CamTargetSeeComp>().size, plat::Vector3::one());
  // The file gives offset [0, 1, 0], which equals up, while size is left out and stays at one.
  EXPECT_EQ(hero.GetComponent<CamTargetSeeComp>().offset, plat::Vector3::up());
  EXPECT_EQ(hero.GetComponent<RagdollComp>().ragdollBoneTransforms.size(), 1u);
  // The first object's entity, whichever object is set up first.
  EXPECT_EQ(bound[2]->entity.GetComponent<DestroyTogetherComp>().entity, hero);
}

TEST_F(FrameworkTypesTest, DestroyTogetherWithoutItsObjectIsLoggedAndHoldsNoEntity) {
  Register<DestroyTogetherComp>();
  StartLevel();
  plat::GameObject& object = plat::GameObject::create("Orphan");
  GameObjectEntity& g = object.addComponent<GameObjectEntity>();
  object.addComponent<DestroyTogetherSerialized>();
  const Entity e = level->world.NewEntity();
  // The reference to another object was never filled in. Setup must still add the component,
  // holding a null entity, and name the object in the log.
  g.SetupEntity(level->world, e);
  EXPECT_TRUE(e.GetComponent<DestroyTogetherComp>().entity.IsNull());
  EXPECT_TRUE(log().contains("DestroyTogetherSerialized on Orphan: no GameObjectEntity to go with"));
}

}  // namespace
}  // namespace BridgeTest
