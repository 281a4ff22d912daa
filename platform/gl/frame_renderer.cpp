#include "platform/gl/frame_renderer.hpp"

#include "platform/gl/detail/texture_cache.hpp"

namespace plat {

namespace {

// After the UI layout (order 0) has placed the canvases.
constexpr int kSnapshotOrder = 1000;

}  // namespace

FrameRenderer::FrameRenderer()
    : textures_(std::make_unique<detail::TextureCache>()),
      scene_(std::make_unique<GlSceneRenderer>(*textures_)),
      hook_(Player::addHook(
          PlayerPhase::Layout, [this] { snapshot_ = SceneSnapshot::capture(); }, kSnapshotOrder)) {}

FrameRenderer::~FrameRenderer() {
  Player::removeHook(hook_);
  scene_.reset();
  textures_.reset();
}

void FrameRenderer::draw(int width, int height) { scene_->draw(snapshot_, width, height); }

}  // namespace plat
