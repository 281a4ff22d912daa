#pragma once
// The object templates loaded from the asset folder, each once per run. A
// template is a hierarchy in the templates scene: never woken, never found,
// kept across scene loads; it is used through instantiate.

#include <string>
#include <unordered_map>

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"

namespace plat::detail {

class TemplateLibrary {
 public:
  /// The template of a file ("prefabs/Shooter.prefab.json"). Throws
  /// AuthoredDataError when the file is missing or bad, or when it leads back
  /// to itself (see LoadScope); nothing of a failed template is left.
  static GameObject& load(const std::string& file);
  /// The file a loaded template came from, else null.
  static const std::string* fileOf(const GameObject& root);
  /// Destroys every loaded template.
  static void resetForTests();

 private:
  static inline std::unordered_map<std::string, Ref<GameObject>> loaded_;
};

}  // namespace plat::detail
