/*
 * Gives each fuzz input the same starting point inside one temporary folder per process.
 * setUpOnce() builds that folder on first use and keeps it behind the run pointer, so later calls
 * only return it. During an input writeAsset() records what it overwrites in writtenAssets, and
 * the next begin() plays that record back, empties the data folder and points the platform's file,
 * asset and settings code at the folder again.
 */
#include "fuzz/fuzz_support.hpp"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include "base/log.hpp"
#include "base/process_state.hpp"
#include "bridge/framework_types.hpp"
#include "game/game_types.hpp"
#include "game/process_resets.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/io/files.hpp"
#include "platform/scene/asset_folder.hpp"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// An asset file the last input wrote, with the content it replaced.
struct WrittenAsset {
  fs::path path;
  std::optional<std::string> replaced;
};

struct Run {
  fs::path root;
  fs::path data;
  fs::path assets;
  std::string projectSettings;
  std::vector<WrittenAsset> writtenAssets;
};

Run* run = nullptr;

void removeRunFolder() {
  std::error_code ignored;
  // The overload with an error code does not throw for a file system error: an exception leaving
  // an exit handler would terminate the process.
  if (run != nullptr) fs::remove_all(run->root, ignored);
}

std::string readFile(const fs::path& path) {
  std::optional<std::string> text = plat::Files::readAllText(path);
  // fail() does not return, so the optional holds a value on the next line.
  if (!text) fail("cannot read " + path.string());
  return std::move(*text);
}

void writeFile(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  // Binary mode keeps the input's bytes as they are, with no line-end translation.
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) fail("cannot write " + path.string());
}

Run& setUpOnce() {
  if (run != nullptr) return *run;
  run = new Run;
  std::string pattern = (fs::temp_directory_path() / "nuv-fuzz-XXXXXX").string();
  // mkdtemp() puts the unique name into pattern itself, so the root is taken from pattern only
  // after the call.
  if (::mkdtemp(pattern.data()) == nullptr) fail("cannot make a temporary folder in " + pattern);
  run->root = pattern;
  std::atexit(removeRunFolder);
  run->data = run->root / "data";
  run->assets = run->root / "assets";
  // The shipped assets, and the game tests' level with the templates it
  // instances; the level's own copies of shipped files win, as in its tests.
  const fs::path source(NUV_SOURCE_DIR);
  fs::copy(source / "assets", run->assets, fs::copy_options::recursive);
  fs::copy(source / "tests/game/fixtures", run->assets,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Kept as text from the source tree, not from the copied folder, so an input that writes assets
  // cannot change the settings begin() loads.
  run->projectSettings = readFile(source / "assets/project.json");

  TheGame::Scripts::registerGameProcessResets();
  TheGame::Scripts::RegisterGameScriptTypes();

  if (std::getenv("NUV_FUZZ_LOG") == nullptr) base::Log::setSink([](base::LogLevel, std::string_view) {});
  return *run;
}

}  // namespace

void begin() {
  Run& r = setUpOnce();
  // The reset comes first: the paths and the project settings below are set on state that has
  // already gone back to its start.
  base::ProcessState::resetAll();
  std::error_code ignored;
  for (const WrittenAsset& file : r.writtenAssets) {
    if (file.replaced)
      writeFile(file.path, *file.replaced);
    else
      fs::remove(file.path, ignored);
  }
  r.writtenAssets.clear();
  fs::remove_all(r.data, ignored);
  fs::create_directories(r.data);
  plat::Files::setPersistentDataPath(r.data);
  plat::AssetFolder::setPath(r.assets);
  if (!plat::ProjectSettings::loadFromText(r.projectSettings, "assets/project.json"))
    fail("the shipped project settings do not load");
}

void registerEntityTypes() {
  Nuvak::NuvakEcsYondraIntegration::RegisterFrameworkTypes();
  TheGame::Scripts::RegisterGameTypes();
}

const fs::path& dataFolder() { return setUpOnce().data; }
const fs::path& assetFolder() { return setUpOnce().assets; }

void writeData(const std::string& relative, std::string_view text) {
  writeFile(dataFolder() / relative, text);
}

void writeAsset(const std::string& relative, std::string_view text) {
  const fs::path path = assetFolder() / relative;
  // The old content must be read before writeFile() replaces it. No content means the file did not
  // exist, and begin() then deletes it. run is set here because assetFolder() has gone through
  // setUpOnce().
  run->writtenAssets.push_back({path, plat::Files::readAllText(path)});
  writeFile(path, text);
}

void fail(std::string_view what) {
  // A string view need not end in a null character, so the length is passed along with the
  // pointer.
  std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
