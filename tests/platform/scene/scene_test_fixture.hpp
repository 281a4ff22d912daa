#pragma once
// Test types with a field of every supported kind, and a fixture with a fresh
// engine and a temporary asset folder that the tests fill with files.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component_type.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/asset_type.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/testkit/engine_test.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace plat::test {

enum class Mode { Off, Slow, Fast };
inline constexpr std::array<std::string_view, 3> kModeNames{"Off", "Slow", "Fast"};
inline std::span<const std::string_view> fieldEnumNames(Mode) { return kModeNames; }

struct Settings {
  float speed = 1.0f;
  std::vector<int> steps;
  template <class V>
  void fields(V& v) {
    v("speed", speed);
    v("steps", steps);
  }
};

struct LevelList : Asset {
  std::vector<std::string> levels;
  template <class V>
  void fields(V& v) {
    v("levels", levels);
  }
};

inline std::vector<std::string>& calls() {
  static std::vector<std::string> lines;
  return lines;
}

// A script with one field of each kind; records its lifecycle as "label:call".
class Holder : public Script {
 public:
  std::int32_t count = 3;
  std::int64_t big = 0;
  float ratio = 0.5f;
  double precise = 0.0;
  bool flag = false;
  std::string label = "none";
  Vector2 size;
  Vector3 offset;
  Quaternion turn = Quaternion::identity();
  Color tint = Color::white();
  Mode mode = Mode::Slow;
  Settings settings;
  std::vector<Settings> stages;
  Ref<Transform> target;
  Ref<GameObject> other;
  Ref<Holder> peer;
  std::vector<Ref<Transform>> points;
  std::shared_ptr<LevelList> levels;

  template <class V>
  void fields(V& v) {
    v("count", count);
    v("big", big);
    v("ratio", ratio);
    v("precise", precise);
    v("flag", flag);
    v("label", label);
    v("size", size);
    v("offset", offset);
    v("turn", turn);
    v("tint", tint);
    v("mode", mode);
    v("settings", settings);
    v("stages", stages);
    v("target", target);
    v("other", other);
    v("peer", peer);
    v("points", points);
    v("levels", levels);
  }

  /// What awake saw of the peer: references are in place before any awake.
  bool peerAliveAtAwake = false;

 protected:
  void awake() override {
    peerAliveAtAwake = static_cast<bool>(peer);
    calls().push_back(label + ":awake");
  }
  void onEnable() override { calls().push_back(label + ":onEnable"); }
  base::Enumerator start() override {
    calls().push_back(label + ":start");
    return {};
  }
  void update() override { calls().push_back(label + ":update"); }
  void onDestroy() override { calls().push_back(label + ":onDestroy"); }
};

// A plain component (not a behaviour) without fields.
class Marker : public Component {};

/// The first loaded object with the name (inactive ones included), else null.
inline GameObject* findNamed(std::string_view name) {
  for (Transform* t : findObjectsOfType<Transform>(true))
    if (t->gameObject().name() == name) return &t->gameObject();
  return nullptr;
}

class SceneTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ComponentRegistry::add<Holder>("Holder");
    ComponentRegistry::add<Marker>("Marker");
    AssetRegistry::add<LevelList>();
    AssetFolder::setPath(assets.path());
    calls().clear();
  }

  void write(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = assets.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  testing::TempFolder assets;
};

}  // namespace plat::test
