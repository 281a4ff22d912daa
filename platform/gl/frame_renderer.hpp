#pragma once
// Draws whole frames with the current OpenGL context. While it lives, the GUI
// context draws (its frames end with draw data) and each Player frame's layout
// phase, after the UI layout, takes a snapshot of the scene and paints the
// retained UI into the GUI frame's background list, under the GUI panels.
// draw() then paints that frame into the bound framebuffer: the scene through
// each camera, then the UI and the panels through ImGui's OpenGL 3 back end.
// It reads the scene and never changes it. One may live at a time (it owns
// the GUI context's renderer back end). Headless runs draw few frames: there
// the snapshot may be taken when a frame is drawn instead, after the frame's end.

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
  enum class Snapshots { EachFrame, WhenDrawn };

  explicit FrameRenderer(Snapshots snapshots = Snapshots::EachFrame);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  /// Paints the last frame over a target of width x height pixels.
  void draw(int width, int height);

  GlSceneRenderer& sceneRenderer() { return *scene_; }
  /// The snapshot the next draw() paints.
  const SceneSnapshot& snapshot() const { return snapshot_; }

 private:
  void refreshFontTexture();
  void layout();

  std::unique_ptr<detail::TextureCache> textures_;
  std::unique_ptr<GlSceneRenderer> scene_;
  Snapshots snapshots_;
  SceneSnapshot snapshot_;
  int fontAtlasVersion_ = 0;
  Player::HookId fontHook_;
  Player::HookId layoutHook_;
};

}  // namespace plat
