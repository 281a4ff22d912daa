#pragma once
// Draws whole frames with the current OpenGL context. While it lives, every
// Player frame's layout phase (after the UI layout) takes a snapshot of the
// scene; draw() then paints that frame into the bound framebuffer: the scene
// through each camera. It reads the scene and never changes it.

#include <memory>

#include "platform/core/player.hpp"
#include "platform/gl/gl_scene_renderer.hpp"
#include "platform/gl/scene_snapshot.hpp"

namespace plat {

namespace detail {
class TextureCache;
}

class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  /// Paints the last frame's snapshot over a target of width x height pixels.
  void draw(int width, int height);

  GlSceneRenderer& sceneRenderer() { return *scene_; }
  /// The snapshot the next draw() paints.
  const SceneSnapshot& snapshot() const { return snapshot_; }

 private:
  std::unique_ptr<detail::TextureCache> textures_;
  std::unique_ptr<GlSceneRenderer> scene_;
  SceneSnapshot snapshot_;
  Player::HookId hook_;
};

}  // namespace plat
