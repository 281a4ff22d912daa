#pragma once
// What every fuzz target shares. Each target calls begin() at the start of each
// input: the first call sets the process up once (the resets of every library
// registered, the project's script and authoring types for authored data, the
// log silenced, a temporary folder with a data folder and an asset folder,
// removed at exit); every call returns all process-wide state to its start and
// undoes what the previous input wrote. Nothing is written outside the
// temporary folder, which lies in $TMPDIR.
//
// NUV_FUZZ_LOG=1 in the environment prints the log, to follow a reproduced input.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

/// Starts an input: see above.
void begin();

/// Registers the entities' component and tag types as the game does at
/// start-up, before its first world: for targets that load scenes, whose
/// levels make worlds. After begin(), which forgets them.
void registerEntityTypes();

/// The persistent data folder (Files::persistentDataPath) of every input.
const std::filesystem::path& dataFolder();
/// The asset folder (AssetFolder::path): the shipped assets, and the game
/// tests' level "Level01" with the templates it instances.
const std::filesystem::path& assetFolder();

/// Writes a file of the data folder (removed at the next begin()).
void writeData(const std::string& relative, std::string_view text);
/// Writes a file of the asset folder (removed, or the shipped file put back, at
/// the next begin()).
void writeAsset(const std::string& relative, std::string_view text);

/// The input as text.
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A broken property of the code under test: prints it and aborts, so that the
/// fuzzer keeps the input.
[[noreturn]] void fail(std::string_view what);

}  // namespace fuzz
