#pragma once
// Which scene each root object belongs to. Scene ids:
//   templatesScene  object templates loaded from data: never woken, never found,
//                   never unloaded;
//   keptScene       objects marked to survive scene loads (dontDestroyOnLoad);
//   2 and up        loaded scenes; new objects go to the active one.
// Children belong to their root's scene. The scene manager (platform/scene)
// drives loads with beginScene, setActiveScene and unloadAllExceptKept.

#include <string>
#include <vector>

#include "platform/core/game_object.hpp"

namespace plat {

class SceneRegistry {
 public:
  static constexpr int templatesScene = 0;
  static constexpr int keptScene = 1;

  /// The scene new objects go to; at start an unnamed scene.
  static int activeScene() { return active_; }
  static const std::string& activeSceneName() { return sceneName(active_); }
  /// "" for an unknown id.
  static const std::string& sceneName(int scene);

  /// Starts a new scene with the name and makes it the active one.
  static int beginScene(std::string name);
  /// Makes a scene begun before the active one again (a load that failed goes
  /// back to the scene it started from). The templates and kept scenes and
  /// unknown ids are logged and ignored (false).
  static bool setActiveScene(int scene);
  /// destroyImmediate of every root object of the loaded scenes (not templates,
  /// not kept), in creation order.
  static void unloadAllExceptKept();
  /// Moves a root object that was never woken (built inside a WakeBatch) into the
  /// templates scene. A child or an awoken object is logged and ignored.
  static void markAsTemplate(GameObject& root);
  /// The root objects of a scene in creation order.
  static std::vector<GameObject*> rootObjects(int scene);

  static void resetForTests();

 private:
  template <class F>
  static std::vector<GameObject*> rootObjectsWhere(F&& inScene);
  static inline std::vector<std::string> names_{"Templates", "DontDestroyOnLoad", ""};
  static inline int active_ = 2;
};

/// Marks the object's root (a component's object's root) to survive scene loads.
void dontDestroyOnLoad(Object& object);

}  // namespace plat
