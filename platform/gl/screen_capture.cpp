/*
 * Reads pixels back from OpenGL into a texture and writes textures out as PNG files.
 * captureScreenshot chains the two steps, and an empty capture is turned down by writePng. Images
 * stay bottom row first in memory, and the flip happens only while writing.
 */
#include "platform/gl/screen_capture.hpp"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "base/log.hpp"

namespace plat {

std::shared_ptr<Texture2D> ScreenCapture::captureScreenshotAsTexture(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // Any larger alignment left set in the context could pad the rows: at 8, a row of 3 pixels (12
  // bytes) would take 16 and the read would run past the vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL rows run from the bottom up, as texture rows do.
  if (!pixels.empty()) glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (Color32& p : pixels) p.a = 255;
  auto image = std::make_shared<Texture2D>(width, height);
  image->setPixels32(pixels);
  return image;
}

bool ScreenCapture::captureScreenshot(const std::filesystem::path& file, int width, int height) {
  return writePng(file, *captureScreenshotAsTexture(width, height));
}

bool ScreenCapture::writePng(const std::filesystem::path& file, const Texture& image) {
  if (image.width() < 1 || image.height() < 1) {
    base::Log::error("Screenshot \"" + file.string() + "\": the picture is empty");
    return false;
  }
  std::error_code error;
  // A failure here does not end the call. The write below then fails too, and its message carries
  // this error as the reason.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  const int stride = image.width() * 4;
  // Start at the top row and step down: PNG rows run from the top.
  const auto* top = reinterpret_cast<const unsigned char*>(image.getPixels32().data()) +
                    static_cast<std::ptrdiff_t>(stride) * (image.height() - 1);
  // The negative stride walks backwards through memory: for a 2 x 3 image the rows are read from
  // bytes 16, 8 and 0.
  if (!stbi_write_png(file.c_str(), image.width(), image.height(), 4, top, -stride)) {
    base::Log::error("Screenshot \"" + file.string() + "\": the file cannot be written" +
                     (error ? " (" + error.message() + ")" : std::string()));
    return false;
  }
  return true;
}

}  // namespace plat
