#pragma once
// How an application runs: in a window (the default) or headless, for how many
// frames, at what screen size, and which frames to save as pictures.

#include <filesystem>
#include <string>

namespace plat {

struct AppOptions {
  /// No window, no sound: virtual frames of 1/60 s. Pictures, when asked for,
  /// are drawn offscreen.
  bool headless = false;
  /// In a window too, each frame is 1/60 s of game time (the window still keeps
  /// to the screen's pace), so that a windowed run plays as a headless one.
  bool virtualFrames = false;
  /// The window's size at start (it can be resized), or the headless screen.
  int width = 540;
  int height = 960;
  std::string title = "Demolisher";
  /// Stop after this many frames; 0 runs until the application quits (or its
  /// window is closed).
  int frames = 0;

  /// Save frame number screenshotFrame (counting from 1) to this file.
  std::filesystem::path screenshotFile;
  int screenshotFrame = 1;
  /// Save every screenshotEvery-th frame into screenshotFolder as
  /// "frame_NNNNNN.png" (0: none).
  int screenshotEvery = 0;
  std::filesystem::path screenshotFolder = "screenshots";
  /// The game asks for pictures while it runs (ScreenshotRequests): a headless
  /// run makes its offscreen drawing from the start.
  bool picturesOnRequest = false;

  bool wantsPictures() const { return !screenshotFile.empty() || screenshotEvery > 0 || picturesOnRequest; }
};

}  // namespace plat
