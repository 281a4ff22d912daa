/*
 * Keeps the table of scene names, whose index is the scene id, together with the active id, and
 * moves or destroys root objects by scene. Outside the test reset names are only appended, so ids
 * are never reused. Object queries scan the lifecycle's object list for living roots, and the
 * lifecycle also carries out scene moves and destroys.
 */
#include "platform/core/scene_registry.hpp"

#include <string>

#include "base/log.hpp"
#include "platform/core/detail/lifecycle.hpp"

namespace plat {

namespace {

// Searches depth first: the object's own components, then each child's subtree, stopping at the
// first woken component.
bool anyAwoken(const GameObject& object) {
  for (int i = 0; i < object.componentCount(); ++i)
    if (object.componentAt(i).awoken()) return true;
  for (int i = 0; i < object.transform().childCount(); ++i)
    if (anyAwoken(object.transform().getChild(i).gameObject())) return true;
  return false;
}

}  // namespace

const std::string& SceneRegistry::sceneName(int scene) {
  static const std::string none;
  return scene >= 0 && scene < static_cast<int>(names_.size()) ? names_[static_cast<std::size_t>(scene)]
                                                               : none;
}

int SceneRegistry::beginScene(std::string name) {
  names_.push_back(std::move(name));
  active_ = static_cast<int>(names_.size()) - 1;
  return active_;
}

bool SceneRegistry::setActiveScene(int scene) {
  // keptScene is 1, so 0, 1 and negative ids fail here; with three names in the table only 2
  // passes.
  if (scene <= keptScene || scene >= static_cast<int>(names_.size())) {
    base::Log::error("SceneRegistry::setActiveScene: " + std::to_string(scene) + " is not a loaded scene");
    return false;
  }
  active_ = scene;
  return true;
}

void SceneRegistry::unloadAllExceptKept() {
  // The roots are copied into a list first, so the destroys do not run while the object list is
  // being walked.
  for (GameObject* root :
       rootObjectsWhere([](int scene) { return scene != templatesScene && scene != keptScene; }))
    detail::Lifecycle::destroyNow(*root);
}

std::vector<GameObject*> SceneRegistry::rootObjects(int scene) {
  return rootObjectsWhere([scene](int s) { return s == scene; });
}

template <class F>
std::vector<GameObject*> SceneRegistry::rootObjectsWhere(F&& inScene) {
  std::vector<GameObject*> roots;
  // Entries may be null or dead, so both are tested before the transform is read.
  for (const auto& object : detail::Lifecycle::objects())
    if (object != nullptr && object->alive() && object->transform().parent() == nullptr &&
        inScene(object->scene()))
      roots.push_back(object.get());
  return roots;
}

void SceneRegistry::markAsTemplate(GameObject& root) {
  if (root.transform().parent() != nullptr) {
    base::Log::error("SceneRegistry::markAsTemplate: " + root.toString() + " is not a root object");
    return;
  }
  if (anyAwoken(root)) {
    base::Log::error("SceneRegistry::markAsTemplate: " + root.toString() + " has already been woken");
    return;
  }
  detail::Lifecycle::setScene(root, templatesScene);
}

void SceneRegistry::resetForTests() {
  names_ = {"Templates", "DontDestroyOnLoad", ""};
  active_ = 2;
}

void dontDestroyOnLoad(Object& object) {
  GameObject* go = dynamic_cast<GameObject*>(&object);
  // A component stands for its game object; an object of another kind leaves go null and is
  // ignored.
  if (go == nullptr)
    if (auto* c = dynamic_cast<Component*>(&object)) go = &c->gameObject();
  if (go == nullptr || !go->alive()) return;
  GameObject& root = go->transform().root().gameObject();
  // A template keeps its scene, since that id is what marks it as a template.
  if (root.scene() == SceneRegistry::templatesScene) return;
  detail::Lifecycle::setScene(root, SceneRegistry::keptScene);
}

}  // namespace plat
