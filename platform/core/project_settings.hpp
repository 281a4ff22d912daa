#pragma once
// Layer names (32 layers), tags and the other project-wide settings, from one
// JSON file (assets/project.json) or from code:
//   {"layers": {"8": "Destructable", "9": "Ground"},   index -> name, added to the built-ins
//    "tags": ["Coin"],                                 added to the built-in tags
//    "fixedTimestep": 0.02, "gravity": [0, -9.81, 0],
//    "screenSize": [1080, 1920], "startScene": "Preload"}
// Built in: layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI"; tags "Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera",
// "Player", "GameController".

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector2_int.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

class ProjectSettings {
 public:
  static constexpr int layerCount = 32;

  /// Reads the file. Every problem (missing file, malformed JSON, unknown
  /// member, bad value) is logged naming the file and member; on failure
  /// nothing changes and false is returned. Sets Time's fixed step.
  static bool load(const std::filesystem::path& file);
  static bool loadFromText(std::string_view json, std::string_view source);

  /// "" when the layer has no name or is out of range.
  static const std::string& layerToName(int layer);
  /// -1 when no layer has the name.
  static int nameToLayer(std::string_view name);
  /// Out-of-range layers are logged and ignored.
  static void setLayerName(int layer, std::string name);

  static const std::vector<std::string>& tags() { return tags_; }
  static bool hasTag(std::string_view tag);
  static void addTag(std::string tag);

  static float fixedTimestep() { return fixedTimestep_; }
  static Vector3 gravity() { return gravity_; }
  static Vector2Int screenSize() { return screenSize_; }
  static const std::string& startScene() { return startScene_; }

  /// Back to the built-in values.
  static void resetForTests();

 private:
  static std::vector<std::string> builtInLayers();
  static std::vector<std::string> builtInTags();
  static inline std::vector<std::string> layers_ = builtInLayers();
  static inline std::vector<std::string> tags_ = builtInTags();
  static inline float fixedTimestep_ = 0.02f;
  static inline Vector3 gravity_{0.0f, -9.81f, 0.0f};
  static inline Vector2Int screenSize_{1080, 1920};
  static inline std::string startScene_;
};

}  // namespace plat
