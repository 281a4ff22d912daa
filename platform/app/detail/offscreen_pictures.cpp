/*
 * Draws and saves pictures without a window, through an EGL context. The factory makes the context
 * first and hands it to the object that owns it together with the framebuffer and renderer. After
 * a frame, the schedule is asked for files, and drawing happens just when there are some.
 */
#include "platform/app/detail/offscreen_pictures.hpp"

#include <optional>

#include "platform/app/screenshot_schedule.hpp"
#include "platform/gl/egl_offscreen_context.hpp"
#include "platform/gl/frame_renderer.hpp"
#include "platform/gl/framebuffer.hpp"
#include "platform/gl/screen_capture.hpp"
#include "platform/input/screen.hpp"

namespace plat::detail {

namespace {

class EglPictures final : public OffscreenPictures {
 public:
  EglPictures(std::unique_ptr<EglOffscreenContext> context, const AppOptions& options)
      : context_(std::move(context)),
        schedule_(options),
        target_(std::in_place, Screen::width(), Screen::height()) {}
  // Releases the OpenGL objects while the context they belong to still exists.
  ~EglPictures() override {
    renderer_.reset();
    target_.reset();
  }

  bool afterFrame(int frame) override {
    const auto files = schedule_.takeFilesFor(frame);
    if (files.empty()) return true;
    // Follows the current screen size, which may differ from the one at construction.
    target_->resize(Screen::width(), Screen::height());
    target_->bind();
    renderer_->draw(target_->width(), target_->height());
    bool written = true;
    // The capture stands left of && so that one failed file does not keep the later ones from
    // being written.
    for (const auto& file : files)
      written = ScreenCapture::captureScreenshot(file, target_->width(), target_->height()) && written;
    return written;
  }

 private:
  std::unique_ptr<EglOffscreenContext> context_;
  ScreenshotSchedule schedule_;
  std::optional<Framebuffer> target_;
  // A snapshot of each frame would cost more than the few frames drawn.
  std::optional<FrameRenderer> renderer_{std::in_place, FrameRenderer::Snapshots::WhenDrawn};
};

}  // namespace

// The context has to exist before EglPictures is built, since its members create OpenGL objects.
std::unique_ptr<OffscreenPictures> OffscreenPictures::create(const AppOptions& options) {
  auto context = EglOffscreenContext::create();
  if (!context) return nullptr;
  return std::make_unique<EglPictures>(std::move(context), options);
}

}  // namespace plat::detail
