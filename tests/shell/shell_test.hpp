#pragma once
// The fixture of the shell's tests: a fresh engine, every process-wide state of
// the shell and the SDK stand-ins reset, an empty data folder (preferences,
// save files, remote configuration) and an empty asset folder that tests fill.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/process_state.hpp"
#include "foundation/save/save_file.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json.hpp"
#include "platform/io/prefs.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdk/sdk.hpp"
#include "platform/sdk/sdk_journal.hpp"
#include "platform/testkit/engine_test.hpp"
#include "shell/levels/scene_loader_mono.hpp"
#include "shell/process_resets.hpp"
#include "shell/shell_types.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace TheGame::Scripts::test {

class ShellTest : public plat::testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerProcessResets();
    resetState();
    RegisterShellTypes();
  }

  /// Every process-wide state back to its start, the test's folders kept.
  void resetState() const {
    base::ProcessState::resetAll();
    plat::Files::setPersistentDataPath(data.path());
    plat::AssetFolder::setPath(assets.path());
  }

  void TearDown() override {
    base::ProcessState::resetAll();
    EngineTest::TearDown();
  }

  /// Writes a file of the asset folder.
  void writeAsset(const std::string& relative, const std::string& text) const {
    write(assets.path() / relative, text);
  }
  /// Copies a file of the repository's asset folder into the test's.
  void copyShippedAsset(const std::string& relative) const {
    std::ifstream shipped(std::filesystem::path(NUV_SOURCE_DIR) / "assets" / relative, std::ios::binary);
    std::stringstream text;
    text << shipped.rdbuf();
    writeAsset(relative, text.str());
  }
  /// Writes a file of the data folder.
  void writeData(const std::string& relative, const std::string& text) const {
    write(data.path() / relative, text);
  }
  /// The remote configuration the publisher's stand-in reads.
  void writeRemoteConfig(const std::string& json) const { writeData("remote_config.json", json); }

  /// A default level list of `slots` slots ("" then "L1", "L2", ...) with an empty
  /// scene file for each level.
  void writeLevels(int slots) const {
    std::string list = R"({"levels": [{"scenePath": ""})";
    for (int i = 1; i < slots; ++i) {
      list += R"(, {"scenePath": "L)" + std::to_string(i) + "\"}";
      writeAsset("scenes/L" + std::to_string(i) + ".scene.json", "[]");
    }
    writeAsset("resources/DefLevelList.asset.json", list + "]}");
  }

  /// A preference as the file on disk holds it (not the memory of this run);
  /// null when it or the file is missing.
  static plat::Json savedPreference(std::string_view key) {
    const auto text = plat::Files::readAllText(plat::Prefs::filePath());
    if (!text) return nullptr;
    const plat::Json prefs = plat::parseJson(*text).value;
    const auto found = prefs.find(key);
    return found != prefs.end() ? *found : plat::Json(nullptr);
  }

  /// How many captured log lines have the level.
  int logged(base::LogLevel level) {
    int n = 0;
    for (const base::LogLine& line : log().lines()) n += line.level == level ? 1 : 0;
    return n;
  }

  /// The scenes requested by level loads (the loader objects that exist).
  static std::vector<std::string> requestedScenes() {
    std::vector<std::string> out;
    for (auto* loader : plat::findObjectsOfType<CustomSceneManager::SceneLoaderMono>())
      out.push_back(loader->sceneName);
    return out;
  }

  static plat::LocalAdMediation& ads() { return plat::Sdk::localAds(); }

  /// What reached the publisher's SDK, one text per call: "levelStarted 10",
  /// "levelCompleted 3 percentage=87.5", "inter_Win 2" (custom events by name).
  static std::vector<std::string> publisherEvents() {
    std::vector<std::string> out;
    for (const plat::SdkJournalEntry& e : plat::SdkJournal::entriesOf("publisher")) {
      std::string text = e.call == "customEvent" ? e.data["name"].get<std::string>() : e.call;
      if (e.data.contains("level")) text += " " + std::to_string(e.data["level"].get<int>());
      if (e.data.contains("parameters"))
        for (const auto& [name, value] : e.data["parameters"].items())
          text += " " + name + "=" + plat::dumpCompact(value);
      out.push_back(std::move(text));
    }
    return out;
  }

  plat::testing::TempFolder data;
  plat::testing::TempFolder assets;

 private:
  static void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
};

}  // namespace TheGame::Scripts::test
