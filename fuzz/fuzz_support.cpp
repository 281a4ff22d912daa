#include "fuzz/fuzz_support.hpp"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/log.hpp"
#include "base/process_state.hpp"
#include "bridge/framework_types.hpp"
#include "bridge/process_resets.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/io/files.hpp"
#include "platform/scene/asset_folder.hpp"
#include "shell/process_resets.hpp"
#include "shell/shell_types.hpp"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

struct Run {
  fs::path root;
  fs::path data;
  fs::path assets;
  std::string projectSettings;
  std::vector<fs::path> writtenAssets;  // by the last input
};

Run* run = nullptr;

void removeRunFolder() {
  std::error_code ignored;
  if (run != nullptr) fs::remove_all(run->root, ignored);
}

std::string readFile(const fs::path& path) {
  std::optional<std::string> text = plat::Files::readAllText(path);
  if (!text) fail("cannot read " + path.string());
  return std::move(*text);
}

void writeFile(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) fail("cannot write " + path.string());
}

Run& setUpOnce() {
  if (run != nullptr) return *run;
  run = new Run;
  std::string pattern = (fs::temp_directory_path() / "nuv-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) fail("cannot make a temporary folder in " + pattern);
  run->root = pattern;
  std::atexit(removeRunFolder);
  run->data = run->root / "data";
  run->assets = run->root / "assets";
  const fs::path shipped = fs::path(NUV_SOURCE_DIR) / "assets";
  fs::copy(shipped, run->assets, fs::copy_options::recursive);
  run->projectSettings = readFile(shipped / "project.json");

  TheGame::Scripts::registerProcessResets();
  Nuvak::NuvakEcsYondraIntegration::registerProcessResets();
  TheGame::Scripts::RegisterShellTypes();
  Nuvak::NuvakEcsYondraIntegration::RegisterFrameworkScriptTypes();

  if (std::getenv("NUV_FUZZ_LOG") == nullptr) base::Log::setSink([](base::LogLevel, std::string_view) {});
  return *run;
}

}  // namespace

void begin() {
  Run& r = setUpOnce();
  base::ProcessState::resetAll();
  std::error_code ignored;
  for (const fs::path& file : r.writtenAssets) fs::remove(file, ignored);
  r.writtenAssets.clear();
  fs::remove_all(r.data, ignored);
  fs::create_directories(r.data);
  plat::Files::setPersistentDataPath(r.data);
  plat::AssetFolder::setPath(r.assets);
  if (!plat::ProjectSettings::loadFromText(r.projectSettings, "assets/project.json"))
    fail("the shipped project settings do not load");
}

const fs::path& dataFolder() { return setUpOnce().data; }
const fs::path& assetFolder() { return setUpOnce().assets; }

void writeData(const std::string& relative, std::string_view text) {
  writeFile(dataFolder() / relative, text);
}

void writeAsset(const std::string& relative, std::string_view text) {
  const fs::path path = assetFolder() / relative;
  if (fs::exists(path)) fail("an input may not replace the shipped asset " + relative);
  writeFile(path, text);
  run->writtenAssets.push_back(path);
}

void fail(std::string_view what) {
  std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
