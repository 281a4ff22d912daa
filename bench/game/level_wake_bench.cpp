// The wake of a level of 300 fragments: the host's systems registered and
// injected, the scene turned into entities, the building cloned from the cache,
// the controller set up with two shooters of two hooks each. The scene file is
// read outside the measurement: the host's object starts inactive and each
// iteration activates it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/log.hpp"
#include "base/process_state.hpp"
#include "bridge/framework_types.hpp"
#include "game/game_types.hpp"
#include "game/level/level_controller.hpp"
#include "game/process_resets.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/scene_manager.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace {

const std::filesystem::path SourceDir = NUV_SOURCE_DIR;

plat::Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return plat::Json::parse(text.str());
}

// A wall of box pieces 1 x 1.5 x 0.3, `count` along x at height y.
plat::Json Wall(const std::string& name, int count, float z) {
  plat::Json pieces = plat::Json::array();
  for (int i = 0; i < count; ++i)
    pieces.push_back(
        {{"name", "Piece" + std::to_string(i)},
         {"transform", {{"pos", {-2.0f + 1.0f * static_cast<float>(i), 0.75f, z}}, {"scale", {1, 1.5, 0.3}}}},
         {"components",
          {{{"type", "MeshFilter"}, {"sharedMesh", "mesh:cube"}}, {{"type", "MeshRenderer"}}}}});
  return {{"name", name}, {"components", {{{"type", "WallDataMono"}}}}, {"children", pieces}};
}

// The test level with a building of three walls of 2, 4 and 4 pieces (300
// fragments) and its host inactive.
void WriteLevel(const std::filesystem::path& assets) {
  std::filesystem::copy(SourceDir / "tests/game/fixtures", assets, std::filesystem::copy_options::recursive);
  plat::Json scene = ReadJson(SourceDir / "tests/game/fixtures/scenes/Level01.scene.json");
  for (plat::Json& node : scene) {
    const std::string id = node.value("id", "");
    if (id == "level") node["active"] = false;
    if (id == "building") {
      node["components"][0]["fragmentAmount"] = 300;
      node["children"] = {Wall("Wall0", 2, 0), Wall("Wall1", 4, 1), Wall("Wall2", 4, 2)};
    }
  }
  std::ofstream(assets / "scenes/Level300.scene.json") << scene.dump();
}

void BM_LevelWake300Fragments(benchmark::State& state) {
  base::LogCapture quiet;
  TheGame::Scripts::registerGameProcessResets();
  base::ProcessState::resetAll();
  plat::testing::TempFolder data;
  plat::testing::TempFolder assets;
  plat::Files::setPersistentDataPath(data.path());
  plat::AssetFolder::setPath(assets.path());
  plat::ProjectSettings::load(SourceDir / "assets/project.json");
  Nuvak::NuvakEcsYondraIntegration::RegisterFrameworkTypes();
  TheGame::Scripts::RegisterGameTypes();
  TheGame::Scripts::RegisterGameScriptTypes();
  WriteLevel(assets.path());

  auto wake = [] {
    auto* host = plat::findObjectOfType<TheGame::Scripts::LevelController>(true);
    host->gameObject().setActive(true);
    return host;
  };
  // The first wake fractures the building and caches it.
  plat::SceneManager::loadScene("Level300");
  wake();
  for (auto _ : state) {
    state.PauseTiming();
    plat::SceneManager::loadScene("Level300");
    state.ResumeTiming();
    benchmark::DoNotOptimize(wake());
  }
  if (quiet.contains("BuildingCreator Exception") || !quiet.contains("Using cached building"))
    state.SkipWithError("the level was not built from the cache");
  base::ProcessState::resetAll();
}
BENCHMARK(BM_LevelWake300Fragments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
