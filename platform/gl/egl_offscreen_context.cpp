/*
 * Builds an OpenGL context that needs no window by working through EGL step by step: extension
 * checks, display, configuration, API, context, and making it current. Each step depends on the
 * one before, and the first failure is logged and ends create() with null. The object owns the
 * context but not the display.
 */
#include "platform/gl/egl_offscreen_context.hpp"

#include <epoxy/egl.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "base/log.hpp"

namespace plat {

namespace {

// eglGetError() returns the last call's error and resets it, so this must run before another EGL
// call. When only an extension is missing no call has failed, and the code is EGL_SUCCESS, 0x3000.
std::string eglProblem(std::string_view what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  return "Offscreen OpenGL: " + std::string(what) + " (EGL error " + code + ")";
}

// Compares whole words, so a longer name that merely begins with the wanted one does not match. In
// "A BC" the words span 0 to 1 and 2 to 4; then the position becomes 5 and the loop ends. The list
// is null when EGL cannot answer the query, which counts as not having the extension.
bool hasExtension(const char* list, std::string_view name) {
  if (list == nullptr) return false;
  std::string_view all(list);
  for (std::size_t at = 0; at < all.size();) {
    std::size_t end = all.find(' ', at);
    if (end == std::string_view::npos) end = all.size();
    if (all.substr(at, end - at) == name) return true;
    at = end + 1;
  }
  return false;
}

}  // namespace

std::unique_ptr<EglOffscreenContext> EglOffscreenContext::create() {
  if (!hasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless")) {
    base::Log::error("Offscreen OpenGL: EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)");
    return nullptr;
  }
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    base::Log::error(eglProblem("no surfaceless display"));
    return nullptr;
  }
  auto fail = [](std::string_view what) {
    base::Log::error(eglProblem(what));
    return nullptr;
  };
  if (!hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context"))
    return fail("the display cannot make a context current without a surface");

  // The surface type has to be named because EGL's default asks for configurations that support
  // windows. The colour sizes are minimums.
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configCount = 0;
  // The call can succeed without finding a match, so the count is tested too.
  if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount < 1)
    return fail("no RGBA8 OpenGL configuration");
  // This must come before eglCreateContext(), which creates a context for the bound API; a thread
  // starts with OpenGL ES.
  if (!eglBindAPI(EGL_OPENGL_API)) return fail("no desktop OpenGL API");

  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                      3,
                                      EGL_CONTEXT_MINOR_VERSION,
                                      3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                      EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) return fail("no OpenGL 3.3 core context");
  // The constructor is private, so make_unique cannot reach it. Taking ownership before
  // makeCurrent() lets the destructor destroy the context if that fails.
  std::unique_ptr<EglOffscreenContext> result(new EglOffscreenContext(display, context));
  if (!result->makeCurrent()) return nullptr;
  return result;
}

EglOffscreenContext::~EglOffscreenContext() {
  // EGL only marks a context for deletion while it is current, so it is released first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  // The display stays initialised: it is one per process, shared by every
  // context on it, and terminating it would pull the driver from under them.
  eglDestroyContext(display_, context_);
}

bool EglOffscreenContext::makeCurrent() {
  if (eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) return true;
  base::Log::error(eglProblem("the context cannot be made current"));
  return false;
}

}  // namespace plat
