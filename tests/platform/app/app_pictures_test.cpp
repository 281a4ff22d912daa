/*
 * Runs the whole application for a few frames on a 90 x 160 screen and checks the PNG files it
 * leaves behind. A test builds the same small scene, fills in AppOptions, calls AppRunner::run,
 * then loads the pictures and compares single pixels or whole images. Headless and windowed runs
 * are held to the same pixels. Two runs in one test share the scene but need the application's
 * state reset between them.
 */
#include "platform/app/app_runner.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/core/application.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/player.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/gui/gui_context.hpp"
#include "platform/input/screen.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/render/screenshot_requests.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "tests/platform/app/headless_options.hpp"
#include "tests/platform/gl/png_picture.hpp"

namespace plat {
namespace {

// What the pictures of a run show (drawn through EGL, or by SDL offscreen).
using Picture = test::PngPicture;

class AppPicturesTest : public testkit::EngineTest {
 protected:
  // The test's pictures are deleted here, also after a failure; remove_all accepts a folder that
  // was never created.
  void TearDown() override {
    GuiContext::resetForTests();
    std::filesystem::remove_all(folder);
    EngineTest::TearDown();
  }

  // A red box in front of a blue sky, and a green UI square at the bottom left.
  static void buildScene() {
    GameObject& cameraObject = GameObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    // The camera stands ten units in front of the box, which is at the origin and so covers the
    // middle of the picture.
    cameraObject.transform().setPosition({0, 0, -10});
    cameraObject.addComponent<Camera>().setBackgroundColor({0, 0, 1, 1});
    GameObject& box = GameObject::create("Box");
    box.transform().setLocalScale({3, 3, 3});
    box.addComponent<MeshFilter>().setSharedMesh(PrimitiveMeshes::shared(PrimitiveType::Cube));
    auto material = std::make_shared<Material>();
    material->setColor(Color::red());
    box.addComponent<MeshRenderer>().setSharedMaterial(material);
    GameObject& canvas = GameObject::createWithTransform<RectTransform>("Canvas");
    canvas.addComponent<Canvas>();
    // The cast is valid because createWithTransform was asked for a RectTransform; transform()
    // itself gives the base type.
    auto& rect =
        static_cast<RectTransform&>(GameObject::createWithTransform<RectTransform>("Square").transform());
    rect.setParent(&canvas.transform(), false);
    rect.setAnchoring({{0, 0}, {0, 0}, {0, 0}, {20, 20}});
    rect.gameObject().addComponent<Image>().setColor(Color::green());
  }

  // One per test: ctest runs tests side by side.
  const std::filesystem::path folder = std::filesystem::path(NUV_TEST_OUTPUT) /
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(AppPicturesTest, HeadlessPicturesAreDrawnOffscreenOnTheFramesAskedFor) {
  buildScene();
  AppOptions options = test::headlessOptions(4);
  // The folder does not exist yet: the run has to create it to write the file.
  options.screenshotFile = folder / "shot.png";
  options.screenshotFrame = 3;
  options.screenshotEvery = 2;
  options.screenshotFolder = folder / "series";
  EXPECT_EQ(AppRunner::run(options), 0);

  // Every second frame out of four gives 2 and 4. The single shot of frame 3 goes to its own file
  // and adds nothing to the series.
  for (const char* series : {"frame_000002.png", "frame_000004.png"})
    EXPECT_TRUE(std::filesystem::exists(folder / "series" / series)) << series;
  EXPECT_FALSE(std::filesystem::exists(folder / "series" / "frame_000003.png"));
  const Picture shot = Picture::load(folder / "shot.png");
  ASSERT_EQ(shot.width, 90);
  ASSERT_EQ(shot.height, 160);
  // Rows count from the top, so row 5 is sky and row 150 is ten pixels above the bottom edge,
  // within the square.
  EXPECT_EQ(shot.at(45, 80), (std::array<int, 3>{107, 0, 0}));   // the box in the ambient light
  EXPECT_EQ(shot.at(45, 5), (std::array<int, 3>{0, 0, 255}));    // the sky
  EXPECT_EQ(shot.at(10, 150), (std::array<int, 3>{0, 255, 0}));  // the UI square at the bottom left
}

TEST_F(AppPicturesTest, APictureTheGameAsksForIsTheFrameItAskedInAndIsDrawnHeadless) {
  buildScene();
  // The box leaves the screen after frame 2: a later frame's picture would show only sky.
  const Player::HookId hook = Player::addHook(PlayerPhase::FrameEnd, [this] {
    if (Time::frameCount() == 2) ScreenshotRequests::capture(folder / "asked.png");
    if (Time::frameCount() == 3) findObjectOfType<MeshRenderer>()->transform().setPosition({100, 0, 0});
  });
  AppOptions options = test::headlessOptions(4);
  // No screenshot file or series is set, so a picture can come only from the hook's request.
  options.picturesOnRequest = true;
  EXPECT_EQ(AppRunner::run(options), 0);
  // The hook captures the fixture, so it must be gone before the fixture is destroyed.
  Player::removeHook(hook);
  const Picture asked = Picture::load(folder / "asked.png");
  ASSERT_EQ(asked.width, 90);
  EXPECT_EQ(asked.at(45, 80), (std::array<int, 3>{107, 0, 0}));
  // Counts the entries of the folder; a request that stayed pending and was served again under
  // another name would raise it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "one picture, asked once";
}

TEST_F(AppPicturesTest, AWindowedRunShowsWhatAHeadlessRunDrawsOffscreen) {
  // SDL draws this window offscreen (the test environment picks its offscreen video driver).
  buildScene();
  AppOptions options = test::headlessOptions(2);
  options.screenshotFile = folder / "headless.png";
  options.screenshotFrame = 2;
  ASSERT_EQ(AppRunner::run(options), 0);
  // A finished run leaves the application quitting, which has to be cleared before the next one.
  // The scene stays, so both runs draw the same objects.
  Application::resetForTests();

  options.headless = false;
  options.screenshotFile = folder / "window.png";
  ASSERT_EQ(AppRunner::run(options), 0);
  EXPECT_EQ(Screen::width(), 90);
  EXPECT_EQ(Screen::height(), 160);
  const Picture drawnHeadless = Picture::load(folder / "headless.png");
  const Picture drawnWindowed = Picture::load(folder / "window.png");
  ASSERT_EQ(drawnWindowed.width, 90);
  // Every channel of every pixel has to match, with no tolerance.
  EXPECT_EQ(drawnWindowed.rgba, drawnHeadless.rgba);
}

TEST_F(AppPicturesTest, AWindowOnVirtualFramesKeepsTheHeadlessGameTime) {
  buildScene();
  AppOptions options = test::headlessOptions(4);
  options.screenshotFile = folder / "headless.png";
  options.screenshotFrame = 4;
  ASSERT_EQ(AppRunner::run(options), 0);
  const double headlessTime = Time::unscaledTime();
  EXPECT_NEAR(headlessTime, 4.0 / 60.0, 1e-6);
  Application::resetForTests();
  // Time restarts as well, since the count of 4 and the time below must belong to the second run
  // alone.
  Time::resetForTests();

  options.headless = false;
  options.virtualFrames = true;
  options.screenshotFile = folder / "window.png";
  ASSERT_EQ(AppRunner::run(options), 0);
  EXPECT_EQ(Time::frameCount(), 4);
  // Exact equality is possible because both runs add up the same four steps; only the comparison
  // with 4 / 60 above needs a tolerance.
  EXPECT_EQ(Time::unscaledTime(), headlessTime) << "each frame is 1/60 s of game time, however long it took";
}

TEST_F(AppPicturesTest, APictureThatCannotBeWrittenFailsTheRunButNotTheGame) {
  std::filesystem::create_directories(folder);
  // An ordinary file is put where the picture's path needs a folder, so the write fails whatever
  // the permissions are.
  std::ofstream(folder / "file") << "x";
  AppOptions options = test::headlessOptions(3);
  options.screenshotFile = folder / "file" / "shot.png";
  // The write fails on the first frame, and the remaining two still have to run; the failure shows
  // in the exit code and the log.
  options.screenshotFrame = 1;
  EXPECT_EQ(AppRunner::run(options), 1);
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_TRUE(log().contains("shot.png"));
}

}  // namespace
}  // namespace plat
