#pragma once
// Which frames of a run are saved as pictures, and where.

#include <filesystem>
#include <vector>

#include "platform/app/app_options.hpp"

namespace plat {

class ScreenshotSchedule {
 public:
  explicit ScreenshotSchedule(const AppOptions& options) : options_(options) {}

  /// The files frame number `frame` (from 1) is saved to: none, one, or two
  /// when both the single picture and the series want it.
  std::vector<std::filesystem::path> filesFor(int frame) const;
  /// Those files, then the ones the game asked for during the frame (taken).
  std::vector<std::filesystem::path> takeFilesFor(int frame) const;

 private:
  AppOptions options_;
};

}  // namespace plat
