/*
 * Clones a popup template, checks the clone, and only then wires it up. Both open overloads end in
 * the same checks, and a refusal goes through fail, which returns null and logs the first time a
 * path is refused.
 */
#include "platform/sdk/fake_ad_popup.hpp"

#include <utility>

#include "base/log.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/scene/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"

namespace plat {

Ref<GameObject> FakeAdPopup::open(std::string_view path, std::vector<std::function<void()>> actions) {
  return open(Resources::load(path), path, std::move(actions));
}

Ref<GameObject> FakeAdPopup::open(const GameObject* original, std::string_view path,
                                  std::vector<std::function<void()>> actions) {
  if (original == nullptr) return fail(path, "there is no such template");
  GameObject& popup = instantiate(*original);
  Canvas* canvas = popup.getComponentInChildren<Canvas>(true);
  const std::vector<Button*> buttons = popup.getComponentsInChildren<Button>(true);
  // Extra buttons are accepted and get no listener here; two actions on a template with one button
  // are refused.
  if (canvas == nullptr || buttons.size() < actions.size()) {
    // The clone already exists by now, so a refused one has to be removed or it would stay in the
    // scene.
    destroyImmediate(popup);
    return fail(path, canvas == nullptr
                          ? "the template has no canvas"
                          : "the template has fewer than " + std::to_string(actions.size()) + " buttons");
  }
  canvas->setSortingOrder(sortingOrder);
  dontDestroyOnLoad(popup);
  for (std::size_t i = 0; i < actions.size(); ++i) buttons[i]->onClick().addListener(std::move(actions[i]));
  return popup;
}

Ref<GameObject> FakeAdPopup::fail(std::string_view path, const std::string& problem) {
  // emplace tells whether the path was new, so a second failure for the same path is silent even
  // when its reason differs.
  if (reported_.emplace(path).second)
    base::Log::warning("FakeAdPopup: no popup \"" + std::string(path) + "\" (" + problem +
                       "); advertisements go on without it");
  return nullptr;
}

}  // namespace plat
