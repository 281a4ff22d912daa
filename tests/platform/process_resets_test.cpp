// Every piece of the platform's process-wide state that a test may change is
// back at its start after the registered resets run.

#include "platform/process_resets.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/application.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/player.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/time.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/input/screen.hpp"
#include "platform/io/files.hpp"
#include "platform/io/prefs.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/render/debug.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/render/screenshot_requests.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/testkit/engine_reset.hpp"
#include "platform/testkit/engine_test.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace plat {
namespace {

using ProcessResetsTest = testkit::EngineTest;

// Runs each case as change, reset, check. The lambdas capture the locals above the table by
// reference, so those must stay declared before it and outlive the loop.
TEST_F(ProcessResetsTest, TheRegisteredResetsReturnEveryStateToItsStart) {
  testing::TempFolder temp;
  // These references are read after the reset: they turn false once their object is gone, which is
  // how the first two cases see that nothing was left over.
  Ref<GameObject> object;
  Ref<GameObject> loadedTemplate;
  // Shared ownership keeps the operation readable after the reset has dropped the load itself.
  std::shared_ptr<AsyncOperation> pendingLoad;
  struct Case {
    // Printed when the check fails, to tell which state was left behind.
    const char* what;
    // Moves the state away from its start value; a change that equals the start value would prove
    // nothing.
    std::function<void()> change;
    // Returns true when the state is back at its start; it runs after the reset.
    std::function<bool()> atStart;
  };
  const std::vector<Case> cases = {
      {"objects", [&] { object = GameObject::create("Left"); }, [&] { return !object; }},
      {"loaded templates and the asset folder",
       [&] {
         std::filesystem::create_directories(temp.path() / "resources");
         // The stream is a temporary, so the file is flushed and closed at the end of this
         // statement, before the load below reads it.
         std::ofstream(temp.path() / "resources/Popup.prefab.json") << R"({"name": "Popup"})";
         AssetFolder::setPath(temp.path());
         if (GameObject* loaded = Resources::load("Popup")) loadedTemplate = *loaded;
       },
       [&] { return !loadedTemplate && AssetFolder::path() == "assets"; }},
      {"pending scene loads", [&] { pendingLoad = SceneManager::loadSceneAsync("Nowhere"); },
       [&] {
         // Two frames give a load that survived the reset the chance to finish; an operation that
         // is still not done shows that it was discarded.
         Player::frame();
         Player::frame();
         return !pendingLoad->isDone();
       }},
      {"time", [] { Time::setTimeScale(0.5f), Time::setFixedDeltaTime(0.1f); },
       [] { return Time::timeScale() == 1.0f && Time::fixedDeltaTime() == 0.02f; }},
      {"the frame loop", [] { Player::setVirtualFrameTime(0.5f); },
       [] { return Player::virtualFrameTime() == 1.0f / 60.0f; }},
      {"project settings", [] { ProjectSettings::addTag("Extra"); },
       [] { return !ProjectSettings::hasTag("Extra"); }},
      {"application settings", [] { Application::setTargetFrameRate(30); },
       [] { return Application::targetFrameRate() == -1; }},
      {"input",
       [] {
         InputDriver::press(0);
         // The frame lets the press reach the input state, so the reset has more to undo than a
         // press still waiting in the driver.
         Player::frame();
       },
       [] { return !Input::getMouseButton(0); }},
      {"screen", [] { Screen::setDpi(300.0f); }, [] { return Screen::dpi() == 0.0f; }},
      {"3D physics",
       [] {
         // Two settings are changed and the check needs both back, so a reset that restores just
         // the gravity fails.
         Physics::setGravity({0, 0, 0});
         Physics::setAutoSimulation(false);
       },
       [] { return Physics::gravity() == Vector3(0, -9.81f, 0) && Physics::autoSimulation(); }},
      {"2D physics", [] { Physics2D::setSimulationMode(SimulationMode2D::Script); },
       [] { return Physics2D::simulationMode() == SimulationMode2D::FixedUpdate; }},
      {"demolition",
       [] {
         DemolitionRigid::setApplicationIsPlaying(false);
         // The accessor hands out the shared list itself, so this entry stays in it until the
         // reset empties it.
         DemolitionSound::playingSources().emplace_back();
       },
       [] { return DemolitionRigid::applicationIsPlaying() && DemolitionSound::playingSources().empty(); }},
      {"debug lines, the render target and the pictures asked for",
       [] {
         // The duration of 10 s means that the line is still alive when the reset runs.
         Debug::drawLine({0, 0, 0}, {1, 1, 1}, Color::white(), 10.0f);
         RenderTexture::setActive(std::make_shared<RenderTexture>(2, 2));
         ScreenshotRequests::capture("asked.png");
       },
       [] {
         // Three render states share this case; a failure prints the common label, not which of
         // the three was left.
         return Debug::lines().empty() && RenderTexture::active() == nullptr &&
                ScreenshotRequests::take().empty();
       }},
      {"preferences and the data folder",
       [&] {
         // The folder is redirected before a preference is set, which keeps the test's value away
         // from the real data folder. The check then asks just for a path other than the temporary
         // one, because the start value is not spelled out here.
         Files::setPersistentDataPath(temp.path());
         Prefs::setInt("k", 1);
       },
       [&] { return !Prefs::loaded() && Files::persistentDataPath() != temp.path(); }},
  };
  for (const Case& c : cases) {
    c.change();
    // Resetting inside the loop gives the next case a clean start, and the EXPECT below lets the
    // remaining cases run after a failure.
    testkit::resetEngine();
    EXPECT_TRUE(c.atStart()) << c.what;
  }
}

}  // namespace
}  // namespace plat
