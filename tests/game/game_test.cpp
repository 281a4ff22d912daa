/*
 * Gives each gameplay test its own sandbox: process state is reset, the data and asset paths point
 * at two temporary folders, settings and types are loaded, and the fixture files are copied in.
 * The Write helpers then add or replace files in those folders, so a test calls them before the
 * Load that should see the result. Level edits work on freshly parsed JSON, and Node and
 * ComponentOf return references into it, so a change made through them is what WriteLevel saves.
 */
#include "tests/game/game_test.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/process_state.hpp"
#include "bridge/framework_types.hpp"
#include "game/game_types.hpp"
#include "game/process_resets.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/io/files.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/scene_manager.hpp"

namespace TheGame::Scripts::test {

namespace {

const std::filesystem::path SourceDir = NUV_SOURCE_DIR;
const std::filesystem::path Fixtures = SourceDir / "tests/game/fixtures";

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Depth first, a node before its children, so the first match in file order wins. The pointer
// leads into the given tree and holds only until an array around it is changed.
plat::Json* FindNode(plat::Json& nodes, std::string_view id) {
  for (plat::Json& node : nodes) {
    if (node.value("id", "") == id) return &node;
    if (node.contains("children"))
      if (plat::Json* found = FindNode(node["children"], id)) return found;
  }
  return nullptr;
}

}  // namespace

void GameTest::ResetCore() {
  // The game's resets are registered first so that resetAll has them to run.
  registerGameProcessResets();
  base::ProcessState::resetAll();
}

void GameTest::SetUp() {
  EngineTest::SetUp();
  ResetCore();
  plat::Files::setPersistentDataPath(data.path());
  plat::AssetFolder::setPath(assets.path());
  // A failure here leaves SetUp at once, and the test body is then skipped.
  ASSERT_TRUE(plat::ProjectSettings::load(SourceDir / "assets/project.json"));
  // The framework's types go first: GameTypesTest expects the game's ids to follow them.
  Nuvak::NuvakEcsYondraIntegration::RegisterFrameworkTypes();
  RegisterGameTypes();
  RegisterGameScriptTypes();
  std::filesystem::copy(Fixtures, assets.path(), std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(assets.path() / "resources");
  // Without an overwrite option this copy fails when the target exists, so the fixtures must not
  // bring a loading popup of their own.
  std::filesystem::copy_file(SourceDir / "assets/resources/LoadingPopup.prefab.json",
                             assets.path() / "resources/LoadingPopup.prefab.json");
  std::filesystem::copy(SourceDir / "assets/animators", assets.path() / "animators");
}

void GameTest::TearDown() {
  EngineTest::TearDown();
  ResetCore();
}

plat::Json GameTest::FixtureScene() {
  return plat::Json::parse(ReadText(Fixtures / "scenes/Level01.scene.json"));
}

void GameTest::WriteScene(const std::string& name, const plat::Json& scene) const {
  WriteText(assets.path() / "scenes" / (name + ".scene.json"), scene.dump(2));
}

void GameTest::WriteLevel(const std::string& name, const std::function<void(plat::Json&)>& change) const {
  plat::Json scene = FixtureScene();
  change(scene);
  WriteScene(name, scene);
}

void GameTest::WriteLevelList(const std::vector<std::string>& scenes) const {
  // The braces make an array of one object. With scenes A and B the list has three entries and A
  // sits at index 1.
  plat::Json levels = plat::Json::array({{{"scenePath", ""}}});
  for (const std::string& scene : scenes) levels.push_back({{"scenePath", scene}});
  WriteText(assets.path() / "resources/DefLevelList.asset.json", plat::Json{{"levels", levels}}.dump());
}

void GameTest::WriteRemoteConfig(const plat::Json& values) const {
  WriteText(data.path() / "remote_config.json", values.dump());
}

void GameTest::WriteAsset(const std::string& relativePath, const std::string& text) const {
  WriteText(assets.path() / relativePath, text);
}

plat::Json& GameTest::Node(plat::Json& scene, std::string_view id) {
  plat::Json* node = FindNode(scene, id);
  // Throws because an ASSERT cannot be used in a function that returns a reference.
  if (node == nullptr) throw std::runtime_error("the fixture has no node " + std::string(id));
  return *node;
}

plat::Json& GameTest::ComponentOf(plat::Json& node, std::string_view type) {
  for (plat::Json& component : node["components"])
    if (component["type"] == type) return component;
  throw std::runtime_error("the node has no " + std::string(type));
}

void GameTest::Load(const std::string& scene) { ASSERT_TRUE(plat::SceneManager::loadScene(scene)) << scene; }

int GameTest::Errors() {
  return static_cast<int>(
      std::count_if(log().lines().begin(), log().lines().end(),
                    [](const base::LogLine& l) { return l.level == base::LogLevel::Error; }));
}

}  // namespace TheGame::Scripts::test
