#pragma once
// An offscreen drawing target of the current OpenGL context: RGBA8 colour and a
// 24-bit depth buffer of a given pixel size. Needs a current context to create,
// use and destroy.

namespace plat {

class Framebuffer {
 public:
  /// Sizes below 1 are taken as 1.
  Framebuffer(int width, int height);
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  /// New buffers of the size (the old contents are lost).
  void resize(int width, int height);

  /// Draws and reads go here from now on, over the whole buffer.
  void bind() const;

 private:
  void allocate();
  void release();

  int width_;
  int height_;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
};

}  // namespace plat
