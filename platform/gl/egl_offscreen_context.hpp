#pragma once
// An OpenGL 3.3 core context without a window, display server or GPU: EGL on
// the "surfaceless" platform (Mesa's software renderer). It is current on the
// creating thread from create() on; drawing goes into a Framebuffer. The
// display it lives on is initialised once per process and kept.

#include <memory>

namespace plat {

class EglOffscreenContext {
 public:
  /// A current context, or null with the reason logged.
  static std::unique_ptr<EglOffscreenContext> create();

  ~EglOffscreenContext();
  EglOffscreenContext(const EglOffscreenContext&) = delete;
  EglOffscreenContext& operator=(const EglOffscreenContext&) = delete;

  /// Makes it current on this thread again (after another context was).
  bool makeCurrent();

 private:
  EglOffscreenContext(void* display, void* context) : display_(display), context_(context) {}

  void* display_;
  void* context_;
};

}  // namespace plat
