/*
 * Prepares a level for the game benchmarks and brings it to a chosen point. Construction resets
 * the process-wide state, points the platform at this object's own data and asset folders,
 * registers the types and writes Level300 from the Level01 fixture. Loading the scene leaves its
 * level object inactive until Wake activates it, so the two steps can be timed apart. Destruction
 * resets the process state again.
 */
#include "bench/game/bench_level.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/process_state.hpp"
#include "bridge/framework_types.hpp"
#include "game/game_types.hpp"
#include "game/process_resets.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/player.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/scene_manager.hpp"

namespace TheGame::Scripts::bench {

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
  // Pieces are 1 wide and 1 apart, so they touch: four of them sit at x = -2, -1, 0 and 1. A
  // height of 0.75 is half of 1.5, which rests a centred cube on y = 0.
  plat::Json pieces = plat::Json::array();
  for (int i = 0; i < count; ++i)
    pieces.push_back(
        {{"name", "Piece" + std::to_string(i)},
         {"transform", {{"pos", {-2.0f + 1.0f * static_cast<float>(i), 0.75f, z}}, {"scale", {1, 1.5, 0.3}}}},
         {"components",
          {{{"type", "MeshFilter"}, {"sharedMesh", "mesh:cube"}}, {{"type", "MeshRenderer"}}}}});
  return {{"name", name}, {"components", {{{"type", "WallDataMono"}}}}, {"children", pieces}};
}

void WriteLevel(const std::filesystem::path& assets) {
  // The fixtures are copied first, because the new scene is written into the scenes folder they
  // bring along.
  std::filesystem::copy(SourceDir / "tests/game/fixtures", assets, std::filesystem::copy_options::recursive);
  std::filesystem::copy(SourceDir / "assets/animators", assets / "animators");
  plat::Json scene = ReadJson(SourceDir / "tests/game/fixtures/scenes/Level01.scene.json");
  for (plat::Json& node : scene) {
    const std::string id = node.value("id", "");
    // Saved inactive so that loading the scene does not start the level; Wake does that later.
    if (id == "level") node["active"] = false;
    if (id == "building") {
      node["components"][0]["fragmentAmount"] = 300;
      node["children"] = {Wall("Wall0", 2, 0), Wall("Wall1", 4, 1), Wall("Wall2", 4, 2)};
    }
  }
  // The temporary stream closes at the end of the statement, so the file is complete before any
  // load.
  std::ofstream(assets / "scenes/Level300.scene.json") << scene.dump();
}

}  // namespace

BenchLevel::BenchLevel() {
  registerGameProcessResets();
  base::ProcessState::resetAll();
  plat::Files::setPersistentDataPath(data_.path());
  plat::AssetFolder::setPath(assets_.path());
  plat::ProjectSettings::load(SourceDir / "assets/project.json");
  Nuvak::NuvakEcsYondraIntegration::RegisterFrameworkTypes();
  RegisterGameTypes();
  RegisterGameScriptTypes();
  WriteLevel(assets_.path());
}

BenchLevel::~BenchLevel() { base::ProcessState::resetAll(); }

void BenchLevel::LoadScene() {
  if (!plat::SceneManager::loadScene("Level300")) throw std::runtime_error("Level300 does not load");
}

LevelController& BenchLevel::Wake() {
  // Passing true includes inactive objects, without which the host could not be found before it is
  // activated.
  auto* host = plat::findObjectOfType<LevelController>(true);
  if (host == nullptr) throw std::runtime_error("Level300 has no level host");
  host->gameObject().setActive(true);
  return *host;
}

LevelController& BenchLevel::Load() {
  LoadScene();
  return Wake();
}

LevelController& BenchLevel::LoadIn(int state) {
  LevelController& host = Load();
  // One frame runs before the manager is given the new state, and a second lets the level act on
  // it before the host is returned.
  plat::Player::frame();
  host.manager->newState = state;
  plat::Player::frame();
  return host;
}

}  // namespace TheGame::Scripts::bench
