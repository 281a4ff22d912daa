#pragma once
// The folder of the application's authored data:
//   scenes/NAME.scene.json      scenes, loaded by name (SceneManager)
//   prefabs/NAME.prefab.json    object templates named in data ("prefab:NAME")
//   resources/PATH.prefab.json  templates, assets and texts loaded by path
//   resources/PATH.asset.json   (Resources)
//   resources/PATH.tsv|txt|json
//   PATH.asset.json             assets named in data ("asset:PATH")
// Paths in data are relative to this folder and may not leave it.

#include <filesystem>
#include <optional>
#include <string_view>

namespace plat {

class AssetFolder {
 public:
  /// Defaults to "assets" in the working folder.
  static const std::filesystem::path& path() { return path_; }
  static void setPath(std::filesystem::path folder) { path_ = std::move(folder); }

  /// The file at a relative path inside the folder; none when the path is
  /// empty, absolute, climbs out (".." parts) or holds a NUL character.
  static std::optional<std::filesystem::path> file(std::string_view relative);

  static void resetForTests() { path_ = "assets"; }

 private:
  static inline std::filesystem::path path_ = "assets";
};

}  // namespace plat
