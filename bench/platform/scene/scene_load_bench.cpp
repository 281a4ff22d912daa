// Loading a scene file of 1,000 objects (100 groups of a parent and 9
// children), each with a script of a dozen fields and references.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component_type.hpp"
#include "platform/core/player.hpp"
#include "platform/core/script.hpp"
#include "platform/io/json.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/testkit/engine_reset.hpp"

namespace {

using namespace plat;

// The script each loaded object carries. Its fields cover scalars, text, math types, a list,
// single references and a list of references, so a load exercises the conversion of each kind.
class Mover : public Script {
 public:
  int count = 0;
  float speed = 1.0f;
  bool loop = false;
  std::string label;
  Vector3 offset;
  Quaternion turn = Quaternion::identity();
  Color tint = Color::white();
  std::vector<float> weights;
  Ref<Transform> target;
  Ref<Mover> peer;
  std::vector<Ref<Transform>> points;

  // The names here are the keys that mover() writes and that the override "Mover.speed" ends in,
  // so a rename has to be made in both places.
  template <class V>
  void fields(V& v) {
    v("count", count);
    v("speed", speed);
    v("loop", loop);
    v("label", label);
    v("offset", offset);
    v("turn", turn);
    v("tint", tint);
    v("weights", weights);
    v("target", target);
    v("peer", peer);
    v("points", points);
  }
};

// Writes one Mover as scene data. For i = 3 and group "g0" it gives count 3, speed 1.5, loop
// false, label "m3", target "#g0/C0" and peer "#g0". The references stay inside the group, so each
// group must have children C0, C1 and C2.
Json mover(int i, const std::string& group) {
  return {{"type", "Mover"},
          {"count", i},
          {"speed", 0.5 * i},
          {"loop", i % 2 == 0},
          {"label", "m" + std::to_string(i)},
          {"offset", {i, 1, 2}},
          {"turn", {0, 0, 0, 1}},
          {"tint", {1, 0.5, 0.25, 1}},
          {"weights", {0.1, 0.2, 0.3}},
          {"target", "#" + group + "/C0"},
          {"peer", "#" + group},
          {"points", {"#" + group + "/C1", "#" + group + "/C2"}}};
}

// Makes 100 groups of 1 parent and 9 children, 1,000 objects with one Mover each. The group id is
// passed to mover() as well as written on the parent, which is what the "#g0" style references
// point at.
std::string bigScene() {
  Json scene = Json::array();
  for (int g = 0; g < 100; ++g) {
    const std::string id = "g" + std::to_string(g);
    Json children = Json::array();
    for (int c = 0; c < 9; ++c) {
      children.push_back({{"name", "C" + std::to_string(c)},
                          {"transform", {{"pos", {c, 0, 0}}, {"euler", {0, 10 * c, 0}}}},
                          {"components", Json::array({mover(g * 10 + c, id)})}});
    }
    scene.push_back({{"id", id},
                     {"name", "Group" + std::to_string(g)},
                     {"transform", {{"pos", {g, 0, 0}}}},
                     {"components", Json::array({mover(g * 10, id)})},
                     {"children", std::move(children)}});
  }
  return dumpCompact(scene);
}

// Loads `scene` once per iteration from a scratch asset folder holding
// `files`, after an empty scene (not timed).
void measureLoads(benchmark::State& state, const std::vector<std::pair<std::string, std::string>>& files,
                  std::string_view scene) {
  testkit::resetEngine();
  // mkdtemp replaces the six X characters in place, so the path must be a writable string;
  // afterwards `folder` holds the real name.
  std::string folder = (std::filesystem::temp_directory_path() / "plat-scene-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  for (const auto& [file, text] : files) {
    const std::filesystem::path path = std::filesystem::path(folder) / file;
    // The file names carry their own subfolder, such as prefabs/Row.prefab.json, which must exist
    // before the stream can create the file.
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is fully written
    // before a scene is loaded.
    std::ofstream(path) << text;
  }
  std::filesystem::create_directories(folder + "/scenes");
  std::ofstream(folder + "/scenes/Empty.scene.json") << "[]";
  AssetFolder::setPath(folder);
  // The name must equal the "type" value in the scene and prefab texts.
  ComponentRegistry::add<Mover>("Mover");

  for (auto _ : state) {
    // Replacing the previous scene and releasing its objects happens with the clock stopped, so
    // each timed load starts from an empty scene and pays nothing for tearing down the last one.
    state.PauseTiming();
    SceneManager::loadScene("Empty");
    Player::frame();  // releases the destroyed objects
    state.ResumeTiming();
    if (!SceneManager::loadScene(scene)) state.SkipWithError("load failed");
  }
  testkit::resetEngine();
  std::filesystem::remove_all(folder);
}

void BM_LoadScene1000Objects(benchmark::State& state) {
  measureLoads(state, {{"scenes/Big.scene.json", bigScene()}}, "Big");
}
BENCHMARK(BM_LoadScene1000Objects)->Unit(benchmark::kMillisecond);

// One instance of a template of N children whose "set" moves each child and
// changes each child's script: 2N overrides.
void BM_LoadInstanceWithOverrides(benchmark::State& state) {
  // For n = 2, `set` becomes
  // "C0.localPosition":[0,0,0],"C0:Mover.speed":0,"C1.localPosition":[1,0,0],"C1:Mover.speed":1,
  // which is two overrides per child. The child names are unique, so each key addresses exactly
  // one child.
  const int n = static_cast<int>(state.range(0));
  // Text, not Json: inserting members one by one into an ordered object takes square time.
  std::string children, set;
  for (int i = 0; i < n; ++i) {
    const std::string name = "C" + std::to_string(i), comma = i == 0 ? "" : ",";
    children += comma + R"({"name":")" + name + R"(","components":[{"type":"Mover"}]})";
    set += comma + "\"" + name + ".localPosition\":[" + std::to_string(i) + ",0,0],\"" + name +
           ":Mover.speed\":" + std::to_string(i);
  }
  // The prefab file's base name, Row, is what the scene's "prefab" value refers to, and "Rows" is
  // the scene to load.
  measureLoads(state,
               {{"prefabs/Row.prefab.json", R"({"name":"Row","children":[)" + children + "]}"},
                {"scenes/Rows.scene.json", R"([{"prefab":"Row","set":{)" + set + "}}]"}},
               "Rows");
  // N is the number of children; the 2N overrides grow in step with it, so the fitted order is the
  // same for both.
  state.SetComplexityN(n);
}
BENCHMARK(BM_LoadInstanceWithOverrides)
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
