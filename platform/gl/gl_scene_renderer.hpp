#pragma once
// Draws scene snapshots with OpenGL 3.3 core into the bound framebuffer. For
// each camera in turn: clear to its background colour, then the opaque
// submeshes (flat shaded: the sun's diffuse light plus the ambient light, the
// surface colour times its texture; back faces culled, the front being the
// clockwise side), then the see-through ones (colour alpha below 1) from far
// to near, then line renderers as ribbons facing the camera, particles as
// camera-facing squares and debug lines. Objects outside the view are skipped.
// Needs a current context for its whole life.

#include <memory>

#include "platform/gl/scene_snapshot.hpp"
#include "platform/math/color.hpp"

namespace plat {

namespace detail {
class TextureCache;
}

class GlSceneRenderer {
 public:
  struct Settings {
    /// The light every surface gets, lit by the sun or not.
    Color ambientLight{0.42f, 0.44f, 0.5f, 1.0f};
  };

  explicit GlSceneRenderer(detail::TextureCache& textures);
  ~GlSceneRenderer();
  GlSceneRenderer(const GlSceneRenderer&) = delete;
  GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

  Settings& settings() { return settings_; }

  /// Draws the snapshot over a target of width x height pixels; with no camera
  /// the target is cleared to black.
  void draw(const SceneSnapshot& snapshot, int width, int height);

 private:
  struct Resources;

  Settings settings_;
  std::unique_ptr<Resources> resources_;
};

}  // namespace plat
