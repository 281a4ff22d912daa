// Scene files name the authoring classes of the physics, button, text and
// input components, and a converted scene gives the entities those components.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "bridge/framework_types.hpp"
#include "bridge/input/input_listener_comp.hpp"
#include "bridge/input/joystick_comp.hpp"
#include "bridge/input/joystick_listener_comp.hpp"
#include "bridge/physics/collision_listener_comp.hpp"
#include "bridge/physics/rigidbody2d_comp.hpp"
#include "bridge/physics/rigidbody_comp.hpp"
#include "bridge/physics/trigger_comp.hpp"
#include "bridge/physics/trigger_comp2d.hpp"
#include "bridge/systems/level_loading_system.hpp"
#include "bridge/systems/transform_system.hpp"
#include "bridge/ui/button_comp.hpp"
#include "bridge/ui/text_comp.hpp"
#include "platform/core/component_type.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/scene_manager.hpp"
#include "tests/bridge/bridge_test.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace BridgeTest {
namespace {

using namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration;
using namespace Nuvak::NuvakEcsYondraIntegration::UI;
using namespace Nuvak::NuvakEcsYondraIntegration::Input;

class EventAuthoringTest : public BridgeTest {
 protected:
  // Undoes the static scene and asset folder state this test sets. TestLevel::sceneSystems needs
  // no line here because the base tear-down clears it through ResetCore.
  void TearDown() override {
    plat::SceneManager::resetForTests();
    plat::AssetFolder::resetForTests();
    BridgeTest::TearDown();
  }
};

TEST_F(EventAuthoringTest, SceneFilesNameEveryEventAndInputAuthoringClass) {
  // The scene text refers to classes by name, so every type in it has to be registered before
  // loadScene. TestLevel exists only in the tests and is therefore added by hand.
  RegisterFrameworkTypes();
  RegisterFrameworkScriptTypes();
  plat::ComponentRegistry::add<TestLevel>("TestLevel");
  // The scene loader creates the TestLevel itself, with its addSystems empty, so AddSystems falls
  // back to this function. The fixture's own level is never started here; the entities live in the
  // world of the loaded host.
  TestLevel::sceneSystems = [](SystemManager& m) {
    m.AddSystem(std::make_unique<Systems::LevelLoadingSystem>());
    m.AddSystem(std::make_unique<Systems::TransformSystem>());
  };
  // Has to stay in scope until the scene is loaded, as the asset folder points into it.
  plat::testing::TempFolder assets;
  plat::AssetFolder::setPath(assets.path());
  std::filesystem::create_directories(assets.path() / "scenes");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // loadScene reads the file. Values such as "#crate" refer to the object with that id, and the
  // crate uses this to point at its own components. The Level object has no GameObjectEntity and
  // so is not counted among the bound objects below.
  std::ofstream(assets.path() / "scenes" / "Events.scene.json") << R"([
    {"name": "Level", "components": [{"type": "TestLevel"}]},
    {"id": "crate", "name": "Crate", "components": [
      {"type": "GameObjectEntity"}, {"type": "BoxCollider", "isTrigger": true}, {"type": "Rigidbody"},
      {"type": "BoxCollider2D"}, {"type": "Rigidbody2D"}, {"type": "Text", "text": "crate"},
      {"type": "TriggerSerialized"}, {"type": "TriggerSerialized2D"},
      {"type": "CollisionListenerSerialized", "rigidBody": "#crate"},
      {"type": "RigidBodySerialized", "component": {"yondraRigidbody": "#crate"}},
      {"type": "Rigidbody2DSerialized"},
      {"type": "ButtonSerialized"},
      {"type": "TextSerialized", "text": "#crate"},
      {"type": "InputListenerSerialized"}]},
    {"id": "stick", "name": "Stick", "components": [
      {"type": "GameObjectEntity"}, {"type": "JoystickSerialized", "joystickType": "DynamicAndFloating"}]},
    {"name": "Player", "components": [
      {"type": "GameObjectEntity"}, {"type": "JoystickListenerSerialized", "joysticks": ["#stick"]}]}])";
  ASSERT_TRUE(plat::SceneManager::loadScene("Events"));

  const std::vector<GameObjectEntity*> bound = plat::findObjectsOfType<GameObjectEntity>();
  // Must be an ASSERT, since the list is indexed next. The three are Crate, Stick and Player, and
  // the indices rely on them being found in the order of the scene file.
  ASSERT_EQ(bound.size(), 3u);
  const Entity crate = bound[0]->entity;
  EXPECT_TRUE(crate.GetComponent<TriggerComp>().triggerMono);
  EXPECT_TRUE(crate.GetComponent<TriggerComp2D>().triggerMono);
  EXPECT_TRUE(crate.GetComponent<CollisionListenerComp>().listenerMono);
  EXPECT_TRUE(crate.GetComponent<RigidbodyComp>().yondraRigidbody);
  EXPECT_TRUE(crate.GetComponent<Rigidbody2DComp>().yondraRigidbody);
  EXPECT_TRUE(crate.GetComponent<ButtonComp>().buttonMono);
  // text() gives an optional, and value_or turns a missing text into an empty string, so that case
  // fails the comparison instead of throwing.
  EXPECT_EQ("crate", crate.GetComponent<TextComp>().text().value_or(""));
  EXPECT_TRUE(crate.HasComponent<InputListenerComp>());
  const Entity stick = bound[1]->entity;
  EXPECT_EQ(JoystickComp::JoystickType::DynamicAndFloating, stick.GetComponent<JoystickComp>().joystickType);
  // The player's file entry names the stick's object, while the component must hold the stick's
  // entity, and just that one.
  EXPECT_EQ(std::vector<Entity>{stick},
            bound[2]->entity.GetComponent<JoystickListenerComp>().joystickEntities);
  // Catches problems that the load reports only in the log while still returning true.
  EXPECT_EQ(0, Errors());
}

}  // namespace
}  // namespace BridgeTest
