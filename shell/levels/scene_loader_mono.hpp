#pragma once
// Loads one scene behind the loading popup and then removes itself. It survives
// the load it starts; so does the popup, until the bar is full: the bar fills to
// a quarter while the scene loads, then to the end over FakeLoadingDuration.
// Without the popup template ("LoadingPopup" with a LoadingMono) the scene still
// loads (logged). A scene that cannot be loaded is reported to CustomSceneManager
// (SceneLoadFailed) as the loader removes itself and its popup.

#include <string>

#include "base/enumerator.hpp"
#include "platform/core/script.hpp"
#include "shell/levels/custom_scene_manager.hpp"

namespace TheGame::Scripts {

class CustomSceneManager::SceneLoaderMono final : public plat::Script {
 public:
  SceneLoaderMono() = default;
  SceneLoaderMono(const SceneLoaderMono& other) : plat::Script(other), sceneName(other.sceneName) {}

  std::string sceneName;

  template <class V>
  void fields(V& v) {
    v("sceneName", sceneName);
  }

 protected:
  void awake() override;
  base::Enumerator start() override;
};

}  // namespace TheGame::Scripts
