/*
 * Owns a framebuffer object with a colour and a depth renderbuffer, made together by allocate()
 * and deleted together by release(). An incomplete framebuffer is logged but the object stays, so
 * construction does not report failure to the caller.
 */
#include "platform/gl/framebuffer.hpp"

#include <epoxy/gl.h>

#include <algorithm>

#include "base/log.hpp"

namespace plat {

Framebuffer::Framebuffer(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  allocate();
}

Framebuffer::~Framebuffer() { release(); }

void Framebuffer::resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Sizes are compared after clamping, so resize(0, 5) on a 1 x 5 target changes nothing and keeps
  // its contents.
  if (width == width_ && height == height_) return;
  release();
  width_ = width;
  height_ = height;
  allocate();
}

void Framebuffer::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

// Expects no buffers to be held, so resize() releases first. It leaves the new framebuffer bound
// but does not set the viewport; bind() does both.
void Framebuffer::allocate() {
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    base::Log::error("Framebuffer: " + std::to_string(width_) + " x " + std::to_string(height_) +
                     " is not complete on this OpenGL driver");
}

void Framebuffer::release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second release harmless, as OpenGL ignores deletion of 0.
  framebuffer_ = colour_ = depth_ = 0;
}

}  // namespace plat
