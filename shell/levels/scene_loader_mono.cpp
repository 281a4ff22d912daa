/*
 * Carries one scene load from popup to cleanup in a routine spread over frames. The loader and the
 * popup are kept across the scene change, so the routine has to destroy both itself on success and
 * on failure. The real load fills the first quarter of the bar and a short timer the rest. The
 * outcome goes back to `CustomSceneManager`, which decides what follows a failure.
 */
#include "shell/levels/scene_loader_mono.hpp"

#include <memory>

#include "base/log.hpp"
#include "foundation/timers/timer.hpp"
#include "platform/core/async_operation.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "shell/constants/resources_path.hpp"
#include "shell/levels/loading_mono.hpp"

namespace TheGame::Scripts {

namespace {

// A copy of the loading popup, or null (logged) when the template is missing.
LoadingMono* OpenPopup() {
  const LoadingMono* popup = plat::Resources::load<LoadingMono>(ResourcesPath::LoadingPopup);
  if (popup == nullptr) {
    base::Log::error("[SceneLoader] no \"" + std::string(ResourcesPath::LoadingPopup) +
                     "\" template with a LoadingMono; loading without the popup");
    return nullptr;
  }
  LoadingMono& copy = plat::instantiate(*popup);
  if (copy.canvas) copy.canvas->setSortingOrder(LoadingMono::SortingOrder);
  plat::dontDestroyOnLoad(copy);
  return &copy;
}

}  // namespace

// Otherwise the loader would go with the old scene, before its routine could finish.
void CustomSceneManager::SceneLoaderMono::awake() { plat::dontDestroyOnLoad(gameObject()); }

base::Enumerator CustomSceneManager::SceneLoaderMono::start() {
  const plat::Ref<LoadingMono> popup = OpenPopup();
  // Capturing by reference holds across the yields because `popup` lives in the same coroutine
  // frame.
  const auto fill = [&popup](float amount) {
    if (popup) popup->SetFill(amount);
  };
  // Lets a frame pass with the popup open before the load begins.
  co_yield nullptr;

  const std::shared_ptr<plat::AsyncOperation> load = plat::SceneManager::loadSceneAsync(sceneName);
  while (!load->isDone()) {
    // A progress of 0.8 fills the bar to 0.2.
    fill(load->progress() * 0.25f);
    co_yield nullptr;
  }
  // A load that fails leaves the old scene active.
  if (plat::SceneManager::activeScene().name != sceneName) {
    if (popup) plat::destroy(popup->gameObject());
    plat::destroy(gameObject());
    // May create the next loader, so this one and its popup are given up first.
    CustomSceneManager::SceneLoadFailed(sceneName);
    co_return;
  }
  // Ends the run of failures as soon as the scene is active, before the timed part of the bar.
  CustomSceneManager::SceneLoaded();

  NuvakLib::Utils::Timer timer(FakeLoadingDuration);
  while (!timer.Update(plat::Time::deltaTime())) {
    // Continues from the quarter the load reached: halfway through the timer the fill is 0.625.
    fill(0.25f + 0.75f * timer.NormalizedTime());
    co_yield nullptr;
  }
  fill(1.0f);
  if (popup) plat::destroy(popup->gameObject());
  plat::destroy(gameObject());
}

}  // namespace TheGame::Scripts
