/*
 * Hands the reset registry a list of callbacks that return the platform's process-wide state to
 * its start. Nothing is reset here; the function only registers. The order of the calls carries
 * meaning: templates come before the object registry that holds them, and project settings before
 * the physics scene that reads them. A new entry has to be placed with the same care.
 */
#include "platform/process_resets.hpp"

#include "base/process_resets.hpp"
#include "base/process_state.hpp"
#include "platform/core/application.hpp"
#include "platform/core/detail/lifecycle.hpp"
#include "platform/core/detail/routine_runner.hpp"
#include "platform/core/object_registry.hpp"
#include "platform/core/player.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/time.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/gui/gui.hpp"
#include "platform/gui/gui_context.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"
#include "platform/io/files.hpp"
#include "platform/io/prefs.hpp"
#include "platform/physics/physics_scene.hpp"
#include "platform/physics2d/physics2d_scene.hpp"
#include "platform/render/debug.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/render/screenshot_requests.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdk/sdk.hpp"

namespace plat {

void registerProcessResets() {
  // The base:: qualifier is needed: inside plat the bare name means this function, which would
  // then call itself without end.
  base::registerProcessResets();
  using base::ProcessState;
  // Templates go while the object store still holds them.
  ProcessState::add(SceneManager::resetForTests);
  ProcessState::add(Resources::resetForTests);
  ProcessState::add(AssetFolder::resetForTests);
  ProcessState::add(detail::Lifecycle::resetForTests);
  ProcessState::add(detail::RoutineRunner::resetForTests);
  ProcessState::add(ObjectRegistry::resetForTests);
  ProcessState::add(SceneRegistry::resetForTests);
  ProcessState::add(Time::resetForTests);
  ProcessState::add(Player::resetForTests);
  ProcessState::add(ProjectSettings::resetForTests);
  ProcessState::add(Application::resetForTests);
  ProcessState::add(Input::resetForTests);
  ProcessState::add(Screen::resetForTests);
  // After the project settings: the physics scene takes its gravity from them.
  ProcessState::add(PhysicsScene::resetForTests);
  ProcessState::add(Physics2DScene::resetForTests);
  // Two small pieces of demolition state share one entry: the play flag returns to true and the
  // list of playing sources is emptied.
  ProcessState::add([] {
    DemolitionRigid::setApplicationIsPlaying(true);
    DemolitionSound::playingSources().clear();
  });
  ProcessState::add([] {
    // This empties the list of lines but leaves the frame-end hook that ages them. Debug::drawLine
    // installs that hook only once per process, so if it were removed here, lines drawn later
    // would never expire.
    Debug::clearLines();
    RenderTexture::setActive(nullptr);
    ScreenshotRequests::resetForTests();
  });
  ProcessState::add(Prefs::resetForTests);
  ProcessState::add([] {
    Files::resetPersistentDataPathForTests();
    Files::setCrashHook(nullptr);
  });
  ProcessState::add(Sdk::resetForTests);
  ProcessState::add(Gui::resetForTests);
  ProcessState::add(GuiContext::resetForTests);
}

}  // namespace plat
