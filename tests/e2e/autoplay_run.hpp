#pragma once
// The whole program run inside the test process, as
//   demolisher --headless --autoplay --json --data DIR [more options]
// would run it: the command line, the start-up, the autoplay and its report.
// Each run starts from a process as fresh as a new one (every library's state
// reset); what a run leaves in its data folder is all that the next one sees.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/json.hpp"

namespace app::test {

struct AutoplayRun {
  int exitCode = -1;
  /// The printed JSON objects: one per level left, then the summary.
  std::vector<plat::Json> lines;

  /// The lines of the levels left ("level" objects).
  std::vector<plat::Json> levels() const;
  /// The summary's members (null without a summary line).
  plat::Json summary() const;
};

/// Runs with the shipped assets (or another asset folder) on the data folder.
AutoplayRun runAutoplay(const std::filesystem::path& dataFolder, const std::vector<std::string>& options,
                        const std::filesystem::path& assetFolder = NUV_ASSETS);

}  // namespace app::test
