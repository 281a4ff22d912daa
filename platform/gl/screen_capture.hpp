#pragma once
// Pictures of what was drawn: the pixels of the bound framebuffer (a window's
// or a Framebuffer) as an opaque image, and PNG files of it.

#include <filesystem>
#include <memory>

#include "platform/render/texture2d.hpp"

namespace plat {

struct ScreenCapture {
  ScreenCapture() = delete;

  /// The bottom-left width x height pixels of the bound framebuffer, alpha set
  /// to opaque (the screen has none). Needs a current OpenGL context.
  static std::shared_ptr<Texture2D> captureScreenshotAsTexture(int width, int height);
  /// Captures as above and writes the picture as a PNG file.
  static bool captureScreenshot(const std::filesystem::path& file, int width, int height);

  /// Writes an image as a PNG file (top row first, as viewers expect), making
  /// the folder when needed. A failure is logged naming the file.
  static bool writePng(const std::filesystem::path& file, const Texture& image);
};

}  // namespace plat
