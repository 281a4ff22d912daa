#pragma once
// Data shipped with the application, loaded by path from the "resources"
// folder of the asset folder (see AssetFolder):
//   load(path)       the object template resources/PATH.prefab.json
//   load<T>(path)    T a component: that template's first T;
//                    T an Asset: the asset resources/PATH.asset.json read as a T
//   loadText(path)   the text of resources/PATH.tsv, .txt or .json (first found)
// Each template and asset is read once and kept for the run (shared by every
// later load). A path that names no file gives null silently, as the callers
// report misses themselves; a file that cannot be read as data is logged
// (naming the file and member) and gives null.

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/scene/asset_type.hpp"

namespace plat {

class Resources {
 public:
  static GameObject* load(std::string_view path);

  template <class T>
  requires std::derived_from<T, Component>
  static T* load(std::string_view path) {
    GameObject* found = load(path);
    return found != nullptr ? found->getComponent<T>() : nullptr;
  }

  template <class T>
  requires std::derived_from<T, Asset>
  static std::shared_ptr<T> load(std::string_view path) {
    return std::static_pointer_cast<T>(loadAsset(path, AssetType::of<T>()));
  }

  static std::optional<std::string> loadText(std::string_view path);

  /// Destroys the loaded templates and forgets the loaded assets.
  static void resetForTests();

 private:
  static std::shared_ptr<Asset> loadAsset(std::string_view path, const AssetType& type);
};

}  // namespace plat
