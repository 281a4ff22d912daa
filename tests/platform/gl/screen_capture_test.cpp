/*
 * Checks that a framebuffer is read back bottom row first and opaque, that a PNG file is written
 * top row first, and that failed writes are reported. Pictures are painted by scissored clears or
 * set pixel by pixel, so the expected colours are known exactly.
 */
#include "platform/gl/screen_capture.hpp"

#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>

#include "base/log.hpp"
#include "tests/platform/gl/gl_test.hpp"

namespace plat::test {
namespace {

struct ScreenCaptureTest : GlTest {
  // One per test: ctest runs tests side by side.
  std::filesystem::path folder = std::filesystem::path(NUV_FAILED_PICTURES).parent_path() /
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // remove_all() does not mind a folder that was never made, as in tests that write no file.
  void TearDown() override {
    std::filesystem::remove_all(folder);
    GlTest::TearDown();
  }
};

TEST_F(ScreenCaptureTest, ThePictureStartsAtTheBottomRowAndIsOpaque) {
  Framebuffer target(8, 6);
  target.bind();
  glClearColor(0.0f, 0.0f, 1.0f, 0.0f);  // see-through blue above
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  // OpenGL counts rows from the bottom, and glClear() keeps to the scissor box: rows 0 and 1 turn
  // red.
  glScissor(0, 0, 8, 2);
  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);  // red in the bottom two rows
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  auto picture = ScreenCapture::captureScreenshotAsTexture(8, 6);
  ASSERT_EQ(picture->width(), 8);
  ASSERT_EQ(picture->height(), 6);
  EXPECT_EQ(picture->getPixel32(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(picture->getPixel32(7, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(picture->getPixel32(3, 2), Color32(0, 0, 255, 255));
  EXPECT_EQ(picture->getPixel32(7, 5), Color32(0, 0, 255, 255));
}

TEST_F(ScreenCaptureTest, APngFileHasTheTopRowFirstInAFolderMadeForIt) {
  Texture2D image(3, 2);
  for (int x = 0; x < 3; ++x) {
    image.setPixel32(x, 0, Color32(255, 0, 0, 255));  // bottom
    image.setPixel32(x, 1, Color32(0, 255, 0, 255));  // top
  }
  // Neither folder exists yet, so writePng() has to make both.
  const auto file = folder / "deeper" / "picture.png";
  ASSERT_TRUE(ScreenCapture::writePng(file, image));

  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(pixels[0], 0);  // the first row read is the top one: green
  EXPECT_EQ(pixels[1], 255);
  // Four channels were asked for, so the second row of 3 pixels starts at byte 12.
  EXPECT_EQ(pixels[3 * 4 + 0], 255);  // then the bottom one: red
  EXPECT_EQ(pixels[3 * 4 + 1], 0);
  stbi_image_free(pixels);
}

TEST_F(ScreenCaptureTest, AFileThatCannotBeWrittenIsLoggedAndReportedAsAFailure) {
  std::filesystem::create_directories(folder);
  // A plain file where a folder is needed stops the write for any user, which file permissions
  // would not do for root.
  std::ofstream(folder / "not-a-folder") << "x";
  Texture2D image(2, 2);
  base::LogCapture log;
  EXPECT_FALSE(ScreenCapture::writePng(folder / "not-a-folder" / "picture.png", image));
  EXPECT_TRUE(log.contains("not-a-folder/picture.png")) << (log.lines().empty() ? "" : log.lines()[0].text);
  // The folder exists here; it is the picture without pixels that cannot be written.
  EXPECT_FALSE(ScreenCapture::writePng(folder / "empty.png", Texture2D(0, 0)));
}

}  // namespace
}  // namespace plat::test
