#include "platform/scene/scene_manager.hpp"

#include <deque>
#include <optional>
#include <string>

#include "base/log.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/player.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/wake_batch.hpp"
#include "platform/io/json.hpp"
#include "platform/scene/authored_data_error.hpp"
#include "platform/scene/detail/authored_file.hpp"
#include "platform/scene/detail/scene_reader.hpp"

namespace plat {

namespace {

struct PendingLoad {
  std::string name;
  std::shared_ptr<AsyncOperation> operation;
  std::optional<Json> document;
};

std::deque<PendingLoad> pendingLoads;
Player::HookId frameHook;

void logFailure(std::string_view name, std::string_view why) {
  base::Log::error("Scene \"" + std::string(name) + "\" not loaded: " + std::string(why));
}

// The scene's parsed file, or none (logged).
std::optional<Json> readSceneFile(std::string_view name) {
  // A scene name is a plain file name: it may not pick a file elsewhere.
  if (name.empty() || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
      name.starts_with('.')) {
    logFailure(name, "not a scene name");
    return std::nullopt;
  }
  try {
    return detail::readAuthoredFile("scenes/" + std::string(name) + ".scene.json");
  } catch (const AuthoredDataError& e) {
    logFailure(name, e.what());
    return std::nullopt;
  }
}

bool replaceScene(std::string_view name, const Json& document) {
  const int previous = SceneRegistry::activeScene();
  WakeBatch batch;
  const int scene = SceneRegistry::beginScene(std::string(name));
  try {
    detail::SceneReader reader("scenes/" + std::string(name) + ".scene.json", "the scene contains itself");
    reader.readScene(document);
    reader.commit();
  } catch (const AuthoredDataError& e) {
    // The reader destroyed what it built; the old scene stays the active one.
    SceneRegistry::setActiveScene(previous);
    logFailure(name, e.what());
    return false;
  }
  // Every scene loaded before this one goes, in creation order (one pass over
  // the objects, however many scenes came before).
  for (Transform* transform : findObjectsOfType<Transform>(true)) {
    const int from = transform->gameObject().scene();
    if (transform->parent() == nullptr && from > SceneRegistry::keptScene && from < scene) {
      destroyImmediate(transform->gameObject());
    }
  }
  return true;
}

// One step of the first pending load, at the start of a frame.
void stepPendingLoad() {
  if (pendingLoads.empty()) return;
  PendingLoad& load = pendingLoads.front();
  if (!load.document) {
    load.document = readSceneFile(load.name);
    if (load.document) {
      load.operation->setProgress(0.9f);
      return;
    }
  } else {
    replaceScene(load.name, *load.document);
  }
  const std::shared_ptr<AsyncOperation> operation = std::move(load.operation);
  pendingLoads.pop_front();
  operation->complete();
}

}  // namespace

bool SceneManager::loadScene(std::string_view name) {
  const std::optional<Json> document = readSceneFile(name);
  return document && replaceScene(name, *document);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
  if (!frameHook) frameHook = Player::addHook(PlayerPhase::FrameStart, stepPendingLoad);
  auto operation = std::make_shared<AsyncOperation>();
  pendingLoads.push_back({std::string(name), operation, std::nullopt});
  return operation;
}

Scene SceneManager::activeScene() { return Scene{SceneRegistry::activeSceneName()}; }

void SceneManager::resetForTests() {
  pendingLoads.clear();
  if (frameHook) Player::removeHook(frameHook);
  frameHook = {};
}

}  // namespace plat
