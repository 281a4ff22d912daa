#pragma once
// Pictures the game asks for while it runs: a file asked for during a frame is
// saved from that frame's drawing by the runner that draws it (the window's, or
// the offscreen one of a headless run made for AppOptions::picturesOnRequest).
// A frame that is not drawn (a minimised window) leaves them to the next one.

#include <filesystem>
#include <utility>
#include <vector>

namespace plat {

struct ScreenshotRequests {
  ScreenshotRequests() = delete;

  static void capture(std::filesystem::path file) { pending_.push_back(std::move(file)); }
  /// The files asked for since the last take, in the order asked; empties the list.
  static std::vector<std::filesystem::path> take() { return std::exchange(pending_, {}); }
  static void resetForTests() { pending_.clear(); }

 private:
  static inline std::vector<std::filesystem::path> pending_;
};

}  // namespace plat
