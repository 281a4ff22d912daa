// The creative tool panel on the fixture level: set up in the first frame
// with creative mode on, it keeps the pointer from gameplay until it is
// hidden; its camera tool switches the gameplay camera system off and on and
// zooms towards the last shooter; a capture-mode level has no such system to
// switch.

#include "game/tools/creative_system.hpp"

#include <gtest/gtest.h>

#include "bridge/input/input_listener_comp.hpp"
#include "game/camera/camera_movement_system.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/gui/gui.hpp"
#include "platform/render/camera.hpp"
#include "shell/creative/creative_mode_unlock.hpp"
#include "shell/creative/immediate_gui_helper.hpp"
#include "tests/game/tools/tools_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using CreativeMode::CreativePanel;
using CreativeMode::CreativeSystem;
using plat::Vector3;

// The centres of the elements of the panel's vertical tool area, in canvas units.
struct Column {
  float y = 180.0f;  // a quarter of the canvas height
  float next(float height) {
    const float centre = y + height / 2.0f;
    y += height + 4.0f;
    return centre;
  }
};

constexpr plat::Vector2 Hide{400, 25};
constexpr float AreaWidth = 337.0f;  // three quarters of the canvas width

class CreativeSystemTest : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    CreativeMode::CreativeModeUnlock::SetCreativeModeOn(true);
  }
  static CreativePanel& Panel() { return System<CreativeSystem>().panel; }
  static void SelectTool(CreativePanel::ToolBarState tool) {
    Click({50.0f + 100.0f * static_cast<float>(tool), 165.0f});
    ASSERT_EQ(Panel().toolBarSelected, static_cast<std::int32_t>(tool));
  }
  static const plat::GuiSkin& Skin() { return plat::Gui::skin(); }
  static const Nuvak::NuvakEcsYondraIntegration::Input::InputData& Input() {
    return Controller().GetComponent<Nuvak::NuvakEcsYondraIntegration::Input::InputListenerComp>().input;
  }
};

TEST_F(CreativeSystemTest, TheShownPanelKeepsThePointerFromGameplayUntilHidden) {
  PlayTools();
  EXPECT_TRUE(Panel().creativeModeOn);
  int hosts = 0;
  for (const auto* host : plat::findObjectsOfType<CreativeMode::ImmediateGuiHelper>())
    if (host->gameObject().name() == "CreativeSystem") ++hosts;
  EXPECT_EQ(hosts, 1);
  SelectTool(CreativePanel::ToolBarState::ShowHide);  // a tool with nothing to click in the level

  FireAt(-0.5f, 1.0f);
  EXPECT_FALSE(Input().isFingerDownThisFrame);
  EXPECT_EQ(Input().inputScreenPos, Vector3::zero());
  frames(1);
  EXPECT_EQ(ShooterOf(0).ropeIx, 0) << "the tap did not reach the shooter";

  Click(Hide);
  ASSERT_TRUE(Panel().hide);
  FireAt(-0.5f, 1.0f);
  EXPECT_TRUE(Input().isFingerDownThisFrame);
  EXPECT_EQ(ShooterOf(0).ropeIx, 1) << "the hidden panel lets the tap fire";
}

TEST_F(CreativeSystemTest, TheCameraToolSwitchesTheCameraSystemAndZoomsTowardsTheLastShooter) {
  PlayTools();
  SelectTool(CreativePanel::ToolBarState::Camera);
  auto* cameraSystem = Manager().GetSystem<CameraMovementSystem>();
  ASSERT_NE(cameraSystem, nullptr);

  Column c;
  const float edit = c.next(Skin().button.defaultHeight(1));
  Click({100, edit});
  EXPECT_FALSE(cameraSystem->active);
  EXPECT_TRUE(Panel().freeCamera);

  c.next(Skin().label.defaultHeight(1));
  c.next(Skin().horizontalSlider.defaultHeight(1));
  c.next(CreativePanel::buttonHeight);
  const float zoomIn = c.next(CreativePanel::buttonHeight);
  plat::Transform& camera = plat::Camera::main()->transform();
  const Vector3 before = camera.position();
  const Vector3 pivot = TransformOf(Shooter(1)).position();
  Click({10.0f + AreaWidth * 0.75f + 4.0f, zoomIn});
  const Vector3 expected = before + (pivot - before).normalized() * Panel().zoomSpeed;
  EXPECT_NEAR(Vector3::distance(camera.position(), expected), 0.0f, 1e-4f);

  Click({100, edit});
  EXPECT_TRUE(cameraSystem->active);
  EXPECT_FALSE(Panel().freeCamera);
  EXPECT_EQ(Panel().log, "--- LOG --- \nDisabled\nEnabled\n");
}

TEST_F(CreativeSystemTest, ACaptureModeLevelHasNoCameraSystemToSwitch) {
  PlayTools([](plat::Json& scene) {
    ComponentOf(Node(scene, "settings"), "LevelSettingsMono")["levelSettings"]["cpiMode"] = true;
  });
  ASSERT_EQ(Manager().GetSystem<CameraMovementSystem>(), nullptr);
  SelectTool(CreativePanel::ToolBarState::Camera);
  Column c;
  Click({100, c.next(Skin().button.defaultHeight(1))});
  EXPECT_FALSE(Panel().freeCamera);
  EXPECT_EQ(Panel().log, "--- LOG --- \nEnabled\n");
}

}  // namespace
}  // namespace TheGame::Scripts::test
