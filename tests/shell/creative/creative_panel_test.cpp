/*
 * Operates the creative panel the way a person would, by clicking at canvas positions and then
 * looking at the game state. The panel is drawn in immediate mode and has no widgets to look up,
 * so Column and General repeat its vertical layout from the same skin heights to find where a row
 * lies. Setup happens in Update once the creative mode flag is on, so the fixture sets the flag,
 * updates and runs a frame before a test begins. The camera is reached through two callbacks whose
 * state lives in the fixture. Rows must be counted in drawing order, so a change to the panel's
 * layout has to be repeated here.
 */
#include "shell/creative/creative_panel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/find_objects.hpp"
#include "platform/core/time.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "shell/ads/ad_service.hpp"
#include "shell/ads/cpi_test_ad_handler.hpp"
#include "shell/creative/show_hide_mono.hpp"
#include "shell/creative/test_system.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"
#include "shell/startup/creative_mode_flag.hpp"
#include "tests/shell/shell_gui_test.hpp"

namespace TheGame::Scripts::CreativeMode::test {
namespace {

using Scripts::test::ShellGuiTest;

// The centres of the elements of a vertical layout, in canvas units.
struct Column {
  // The top edge of the next element, not its centre.
  float y;
  // Returns the centre of an element and moves below it, with a gap of 4. From y = 180, a height
  // of 20 gives the centre 190 and leaves y at 204.
  float next(float height) {
    const float centre = y + height / 2.0f;
    y += height + 4.0f;
    return centre;
  }
};

constexpr float kAreaTop = 180.0f;    // a quarter of the canvas height
// Three quarters of 450 is 337.5; the half is dropped.
constexpr float kAreaWidth = 337.0f;  // three quarters of its width
// A point on the hide button, which takes clicks whether the panel is shown or hidden.
constexpr plat::Vector2 kHide{400, 25};

// Compares with a tolerance because rotations go through sines and cosines and do not land on
// exact values.
void expectNear(plat::Vector3 actual, plat::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class CreativePanelTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    writeLevels(8);
    // A scene holding one ShowHideMono. Tests use that marker to notice a reload, and it takes the
    // first row in the show and hide tool.
    writeAsset("scenes/Level.scene.json",
               R"([{"name": "Marker", "components": [{"type": "ShowHideMono"}]}])");
    ASSERT_TRUE(plat::SceneManager::loadScene("Level"));
    // The first callback flips the camera system and returns the state it had before: the first
    // press returns true and leaves it off. The second gives the point to orbit, or nothing when
    // there is none. Both read fixture members at the time of the call, so a test can change them
    // later.
    panel = std::make_unique<CreativePanel>(CreativePanel::CameraControl{[this] {
                                                                           const bool was =
                                                                               cameraSystemActive;
                                                                           cameraSystemActive = !was;
                                                                           return was;
                                                                         },
                                                                         [this] { return pivot; }});
    CreativeModeFlag::Set(true);
    // The flag is already on here, so this Update is the one that sets the panel up. The frame
    // after it draws the first pass.
    panel->Update();
    frames(1);
  }

  // Tool buttons are 100 units wide and start at the left edge, so the tool with value 2 is
  // clicked at x = 250. A failed assertion leaves this helper but not the calling test.
  void selectTool(CreativePanel::ToolBarState tool) {
    click({50.0f + 100.0f * static_cast<float>(tool), 165.0f});
    ASSERT_EQ(panel->toolBarSelected, static_cast<std::int32_t>(tool));
  }
  static const plat::GuiSkin& skin() { return plat::Gui::skin(); }
  /// The rows of the General tool, top to bottom.
  struct General {
    float slider, resetSpeed, money, resetData, testMode, restart, removeAds, close, field, goTo;
  };
  // Walks the General tool from its top. The label above the slider is skipped but still counted,
  // and the seven buttons are filled through pointers in the order they are drawn. A button added
  // to the panel needs its place in that list, or the rows below it are missed.
  static General general() {
    Column c{kAreaTop};
    c.next(skin().label.defaultHeight(1));
    General g{};
    g.slider = c.next(skin().horizontalSlider.defaultHeight(1));
    for (float* button :
         {&g.resetSpeed, &g.money, &g.resetData, &g.testMode, &g.restart, &g.removeAds, &g.close})
      *button = c.next(CreativePanel::buttonHeight);
    g.field = c.next(skin().textField.defaultHeight(1));
    g.goTo = c.next(CreativePanel::buttonHeight);
    return g;
  }

  std::unique_ptr<CreativePanel> panel;
  bool cameraSystemActive = true;
  // Starts at the origin; resetting it stands for a level with nothing to orbit.
  std::optional<plat::Vector3> pivot = plat::Vector3{0, 0, 0};
};

TEST_F(CreativePanelTest, ItSetsItselfUpOnceCreativeModeIsOn) {
  EXPECT_TRUE(panel->creativeModeOn);
  EXPECT_TRUE(panel->TakesInput());
  ASSERT_TRUE(panel->colorPicker);
  EXPECT_EQ(panel->colorPicker->color(), plat::Color::white());
  const std::vector<plat::Color> presets{
      plat::Color::magenta(), plat::Color::blue(), {0.0f, 0.6941f, 0.2510f}};
  ASSERT_EQ(panel->colorPicker->presets().size(), 3u);
  for (std::size_t i = 0; i < presets.size(); ++i)
    EXPECT_NEAR(panel->colorPicker->presets()[i].g, presets[i].g, 1e-3f) << i;
  // Setting up creates the one object that draws the panel. With the flag off, Update leaves the
  // second panel without a colour picker.
  const auto hosts = plat::findObjectsOfType<ImmediateGuiHelper>();
  ASSERT_EQ(hosts.size(), 1u);
  EXPECT_EQ(hosts[0]->gameObject().name(), "CreativeSystem");

  CreativeModeFlag::Set(false);
  CreativePanel off;
  off.Update();
  EXPECT_FALSE(off.creativeModeOn);
  EXPECT_FALSE(off.colorPicker);
}

TEST_F(CreativePanelTest, TheInvisibleHideButtonStillBringsThePanelBack) {
  click(kHide);
  EXPECT_TRUE(panel->hide);
  EXPECT_FALSE(panel->TakesInput()) << "taps reach gameplay again";
  // Clicks where the money button would be. The balance staying at 0 shows that hidden controls
  // are not just invisible but take no input.
  click({100, general().money});
  EXPECT_EQ(PlayerData::Currency(), 0) << "nothing else is drawn";
  click(kHide);
  EXPECT_FALSE(panel->hide);
  click({100, general().money});
  EXPECT_EQ(PlayerData::Currency(), CreativePanel::Money);
}

TEST_F(CreativePanelTest, TheLogCollectsLinesUntilCleared) {
  panel->Log("one");
  panel->Log("two");
  EXPECT_EQ(panel->log, "--- LOG --- \none\ntwo\n");
  // The clear button. It removes the lines and keeps the heading.
  click({400, 485});
  EXPECT_EQ(panel->log, "--- LOG --- \n");
}

TEST_F(CreativePanelTest, TheGeneralToolSetsSpeedMoneyAndModes) {
  const General g = general();
  // The speed is changed from outside the panel. A slider that kept its own old value would write
  // it back during the next frame.
  plat::Time::setTimeScale(3.0f);
  frames(1);
  EXPECT_FLOAT_EQ(plat::Time::timeScale(), 3.0f) << "the slider shows the speed";
  click({100, g.resetSpeed});
  EXPECT_FLOAT_EQ(plat::Time::timeScale(), 1.0f);
  // The area starts at x = 10, so this is the middle of the slider, which gives a speed of about
  // 5.
  click({10.0f + kAreaWidth / 2.0f, g.slider});
  EXPECT_NEAR(plat::Time::timeScale(), 5.0f, 0.1f);

  // Leaves 483647 below the 32-bit limit, so the sum has to be capped and must not wrap to a
  // negative balance.
  PlayerData::SetCurrency(2147000000);
  click({100, g.money});
  EXPECT_EQ(PlayerData::Currency(), 2147483647) << "money stops at the largest balance";

  click({100, g.testMode});
  EXPECT_TRUE(TestSystem::TestMode());
  EXPECT_FALSE(TestSystem::hide);
  EXPECT_FALSE(CreativeModeFlag::On()) << "test mode switches creative mode off for later levels";
  // The panel keeps its own copy of the flag, taken when it was set up, so the next click on the
  // same button still finds it.
  EXPECT_TRUE(panel->creativeModeOn) << "this level's panel stays";
  // The second press puts the flag back on, which also gives the close button further down
  // something to switch off.
  click({100, g.testMode});
  EXPECT_FALSE(TestSystem::TestMode());
  EXPECT_TRUE(TestSystem::hide);
  EXPECT_TRUE(CreativeModeFlag::On());

  click({100, g.removeAds});
  EXPECT_TRUE(PlayerData::AdsRemoved());
  EXPECT_NE(dynamic_cast<Services::Ads::CPITestAdHandler*>(&Services::Ads::AdService::Handler()), nullptr);

  // Closing clears the stored flag, so later levels start without the panel.
  click({100, g.close});
  EXPECT_FALSE(CreativeModeFlag::On());
}

TEST_F(CreativePanelTest, RestartAndResetReloadTheSceneOnceThePassIsDrawn) {
  struct Case {
    const char* name;
    // A pointer to a member of General, so the row is looked up in the layout when the case runs.
    float General::*button;
    bool resetsData;
  };
  for (const Case c :
       {Case{"Restart", &General::restart, false}, Case{"Reset Level Data", &General::resetData, true}}) {
    SCOPED_TRACE(c.name);
    PlayerData::SetCurrency(50);
    // Saved, not just set, because the end of the case reads the balance back from storage.
    PlayerData::Save();
    ASSERT_TRUE(plat::SceneManager::loadScene("Level"));
    // The panel belongs to the scene just loaded and is set up directly, without going through
    // Update and the flag. It has no camera callbacks, which these buttons do not need.
    panel = std::make_unique<CreativePanel>();
    panel->Setup();
    frames(1);
    // The reference turns false once its object is destroyed, so it tells the old marker from the
    // one the reload creates.
    const plat::Ref<Creative::ShowHideMono> marker = plat::findObjectOfType<Creative::ShowHideMono>();
    click({100, general().*c.button});
    EXPECT_FALSE(marker) << "the scene was loaded again";
    EXPECT_NE(plat::findObjectOfType<Creative::ShowHideMono>(), nullptr);
    // Drops the values held in memory, so the balance is read from storage: 50 survives a restart
    // and becomes 0 after the data is reset.
    PlayerData::ResetForTests();
    EXPECT_EQ(PlayerData::Currency(), c.resetsData ? 0 : 50);
  }
}

TEST_F(CreativePanelTest, TheLevelFieldNamesTheLevelToOpen) {
  struct Case {
    const char* text;
    std::int32_t level;
  };
  // Text that gives no usable number means level 0: empty, a word, or 99999999999, which is beyond
  // 32 bits. A leading space is skipped.
  for (const Case c :
       {Case{"", 0}, Case{"12", 12}, Case{" 7", 7}, Case{"seven", 0}, Case{"99999999999", 0}}) {
    panel->levelNoText = c.text;
    EXPECT_EQ(panel->LevelNumber(), c.level) << c.text;
  }
  const General g = general();
  // Emptied first so that the typed digits are not added to the last text of the loop.
  panel->levelNoText = "";
  click({100, g.field});
  type("12");
  EXPECT_EQ(panel->levelNoText, "12");
  click({100, g.goTo});
  EXPECT_EQ(CustomSceneManager::CurrentLevel(), 12);
}

TEST_F(CreativePanelTest, TheFreeCameraZoomsAndOrbitsAroundThePivot) {
  auto& cameraObject = plat::GameObject::create("Camera");
  // The panel is given no camera, so it has to find this one by its tag.
  cameraObject.setTag("MainCamera");
  cameraObject.addComponent<plat::Camera>();
  plat::Transform& camera = cameraObject.transform();
  camera.setPosition({0, 0, -10});
  selectTool(CreativePanel::ToolBarState::Camera);

  // The edit button has the skin's own height, unlike the zoom and rotation buttons. Labels and
  // sliders between them are passed over without being clicked.
  Column c{kAreaTop};
  const float edit = c.next(skin().button.defaultHeight(1));
  click({100, edit});
  EXPECT_FALSE(cameraSystemActive);
  EXPECT_TRUE(panel->freeCamera);
  c.next(skin().label.defaultHeight(1));
  c.next(skin().horizontalSlider.defaultHeight(1));
  const float zoomOut = c.next(CreativePanel::buttonHeight);
  const float zoomIn = c.next(CreativePanel::buttonHeight);
  c.next(skin().label.defaultHeight(1));
  c.next(skin().horizontalSlider.defaultHeight(1));
  const float left = c.next(CreativePanel::buttonHeight);
  // A row holds two buttons side by side with a gap of 4: x = 94.25 lies on the left one, which
  // repeats while held, and x = 266.75 on the right one, which acts once per click.
  const float fast = 10.0f + kAreaWidth / 4.0f;
  const float once = 10.0f + kAreaWidth * 0.75f + 4.0f;

  // One step is half a unit towards the pivot, from z = -10 to -9.5, and zooming out takes the
  // same step back.
  click({once, zoomIn});
  expectNear(camera.position(), {0, 0, -9.5f});
  click({once, zoomOut});
  expectNear(camera.position(), {0, 0, -10});
  moveTo({fast, zoomIn});
  plat::InputDriver::press();
  // Four frames with the button down are four steps of 0.5, which brings z from -10 to -8.
  frames(4);
  plat::InputDriver::release();
  frames(1);
  EXPECT_NEAR(camera.position().z, -10.0f + 4 * 0.5f, 1e-3f)
      << "the fast button acts on every pass while held";

  camera.setPosition({0, 0, -10});
  panel->rotationSpeed = 30.0f;  // the slider keeps it within 0 to 10 degrees
  click({once, left});
  const float radians = 10.0f * 3.14159265f / 180.0f;
  // The speed is cut to 10 degrees before the turn, so the camera moves along a circle of radius
  // 10 from (0, 0, -10) to about (-1.74, 0, -9.85).
  const plat::Vector3 orbited{-10.0f * std::sin(radians), 0.0f, -10.0f * std::cos(radians)};
  expectNear(camera.position(), orbited);
  EXPECT_FLOAT_EQ(panel->rotationSpeed, 10.0f);

  // Without a pivot the zoom button is still there but must leave the camera where the orbit put
  // it.
  pivot.reset();
  click({once, zoomIn});
  expectNear(camera.position(), orbited);  // no shooter, no pivot

  click({100, edit});
  EXPECT_TRUE(cameraSystemActive);
  EXPECT_FALSE(panel->freeCamera);
  EXPECT_EQ(panel->log, "--- LOG --- \nDisabled\nEnabled\n");
}

TEST_F(CreativePanelTest, CameraMovesFollowTheWorldsUpAndTheCamerasRight) {
  auto& object = plat::GameObject::create("Camera");
  plat::Transform& camera = object.transform();
  struct Case {
    const char* name;
    void (*move)(plat::Transform&, plat::Vector3, float);
    float amount;
    plat::Vector3 expected;
  };
  // The camera starts 10 units from the pivot. Zooming by 4 leaves 6 and by -4 leaves 14. Positive
  // angles go left and up, so 90 degrees sideways ends at x = -10.
  const Case cases[] = {
      {"zoom in", CreativePanel::Zoom, 4.0f, {0, 0, -6}},
      {"zoom out", CreativePanel::Zoom, -4.0f, {0, 0, -14}},
      {"left", CreativePanel::OrbitSideways, 90.0f, {-10, 0, 0}},
      {"right", CreativePanel::OrbitSideways, -90.0f, {10, 0, 0}},
      {"up", CreativePanel::OrbitUpwards, 90.0f, {0, 10, 0}},
      {"down", CreativePanel::OrbitUpwards, -90.0f, {0, -10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from the same pose, since the moves depend on where the camera is and how
    // it is turned.
    camera.setPositionAndRotation({0, 0, -10}, plat::Quaternion::identity());
    c.move(camera, {0, 0, 0}, c.amount);
    expectNear(camera.position(), c.expected);
  }
  camera.setPosition({1, 2, 3});
  // The pivot is about a millionth of a unit away, which gives no usable direction. Scaling such
  // an offset to full length would throw the camera 5 units off.
  CreativePanel::Zoom(camera, {1, 2, 3.000001f}, 5.0f);
  expectNear(camera.position(), {1, 2, 3});
}

TEST_F(CreativePanelTest, TheColorToolRecoloursGroupsAndKeepsValidColours) {
  auto material = std::make_shared<plat::Material>();
  auto& renderer = plat::GameObject::create("Wall").addComponent<plat::MeshRenderer>();
  renderer.setSharedMaterial(material);
  // The renderer, its material and the group must exist before the tool is selected, because
  // selecting it gathers the groups and sets them up.
  auto& changer = plat::GameObject::create("Walls").addComponent<Creative::MaterialChangerMono>();
  changer.groupName = "Walls";
  changer.renderers = {&renderer};
  selectTool(CreativePanel::ToolBarState::Color);
  ASSERT_EQ(panel->materialChangerMonos.size(), 1u);
  EXPECT_TRUE(changer.setup);

  Column c{kAreaTop};
  // The picker, the gap below it and the row of preset swatches are one element of the layout, so
  // just one spacing follows them.
  c.next(plat::ColorPicker::pickerSize + plat::ColorPicker::gap + plat::ColorPicker::swatchSize);
  // A row is as tall as its tallest control, so the larger of the two heights counts.
  const float hexRow = c.next(std::max(skin().textArea.defaultHeight(1), skin().button.defaultHeight(1)));
  const float groupRow = c.next(std::max(skin().box.defaultHeight(1), skin().button.defaultHeight(1)));
  const float quarter = (kAreaWidth * 0.25f + 4.0f);
  // The centre of one of four equal columns, with a gap of 4 between them: column 1 is at about x
  // = 140 and column 3 at about 317.
  const auto column = [&](int i) { return 10.0f + quarter * static_cast<float>(i) + kAreaWidth * 0.125f; };

  panel->colorHex = "#00B140";
  click({10.0f + kAreaWidth * 0.75f + 4.0f, hexRow});
  EXPECT_EQ(panel->colorPicker->presets().size(), 4u) << "appended after the three presets";
  panel->colorHex = "not a colour";
  // A text that is not a colour leaves the presets alone and is reported in the panel's log.
  click({10.0f + kAreaWidth * 0.75f + 4.0f, hexRow});
  EXPECT_EQ(panel->colorPicker->presets().size(), 4u);
  EXPECT_EQ(panel->log, "--- LOG --- \nWrong hex\n");

  // Grey differs from the picker's colour, so a material that merely kept the old colour would
  // fail the check below.
  material->setColor(plat::Color::gray());
  click({column(3), groupRow});
  // Recolouring gives the renderer a different material, and reverting brings back the very same
  // object, not one that looks like it.
  EXPECT_NE(renderer.sharedMaterial(), material);
  EXPECT_EQ(renderer.sharedMaterial()->color(), panel->colorPicker->color()) << "the picker's colour";
  click({column(1), groupRow});
  EXPECT_EQ(renderer.sharedMaterial(), material) << "reverted";
}

TEST_F(CreativePanelTest, TheShowHideToolListsHiddenObjectsToo) {
  auto& crane = plat::GameObject::create("Crane");
  crane.addComponent<Creative::ShowHideMono>().name = "Crane";
  // Hidden before the tool is selected, so the list has to take in inactive objects as well.
  // Otherwise a hidden object could never be shown again.
  crane.setActive(false);
  selectTool(CreativePanel::ToolBarState::ShowHide);
  Column c{kAreaTop};
  const float rowHeight = std::max(skin().box.defaultHeight(1), skin().button.defaultHeight(1));
  // The marker loaded in SetUp comes first, so its row must be counted to reach the crane's.
  c.next(rowHeight);  // the scene's marker
  const float craneRow = c.next(rowHeight);
  const float button = 10.0f + kAreaWidth * 0.75f + 4.0f;
  // One button works in both directions: the first click shows the crane and the second hides it,
  // with the row staying in place.
  click({button, craneRow});
  EXPECT_TRUE(crane.activeSelf());
  click({button, craneRow});
  EXPECT_FALSE(crane.activeSelf());
}

}  // namespace
}  // namespace TheGame::Scripts::CreativeMode::test
