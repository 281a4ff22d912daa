/*
 * Ties the scene renderer, the retained UI and ImGui's OpenGL back end together. Two layout hooks
 * run in each Player frame: the early one renews the font texture, the late one takes the snapshot
 * and paints the UI. draw() then puts the scene down first and the GUI's draw data over it. The
 * hooks also upload textures, so the context must be current during the layout phase as well as in
 * draw().
 */
#include "platform/gl/frame_renderer.hpp"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cstdint>

#include "platform/gl/detail/texture_cache.hpp"
#include "platform/gl/ui_painter.hpp"
#include "platform/gui/gui_context.hpp"
#include "platform/input/screen.hpp"

namespace plat {

namespace {

// Right after the GUI frame begins (-1000), which may have rebuilt the font atlas.
constexpr int kFontOrder = -999;
// After the UI layout (order 0) has placed the canvases.
constexpr int kLayoutOrder = 1000;

}  // namespace

FrameRenderer::FrameRenderer(Snapshots snapshots)
    : textures_(std::make_unique<detail::TextureCache>()),
      scene_(std::make_unique<GlSceneRenderer>(*textures_)),
      snapshots_(snapshots) {
  GuiContext::context();
  ImGui_ImplOpenGL3_Init("#version 330 core");
  // Its program and buffers; the font texture comes with them.
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  // The font texture was just made from this atlas, so refreshFontTexture() has nothing to do
  // until the version changes.
  fontAtlasVersion_ = GuiContext::fontAtlasVersion();
  GuiContext::setDrawing(true);
  GuiContext::install();
  fontHook_ = Player::addHook(
      PlayerPhase::Layout, [this] { refreshFontTexture(); }, kFontOrder);
  layoutHook_ = Player::addHook(
      PlayerPhase::Layout, [this] { layout(); }, kLayoutOrder);
}

FrameRenderer::~FrameRenderer() {
  // The hooks hold a pointer to this object, so they go before anything they use.
  Player::removeHook(fontHook_);
  Player::removeHook(layoutHook_);
  GuiContext::setDrawing(false);
  ImGui_ImplOpenGL3_Shutdown();
  // The scene renderer holds a reference to the texture cache and must be destroyed before it.
  scene_.reset();
  textures_.reset();
}

void FrameRenderer::refreshFontTexture() {
  if (fontAtlasVersion_ == GuiContext::fontAtlasVersion()) return;
  fontAtlasVersion_ = GuiContext::fontAtlasVersion();
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  ImGui_ImplOpenGL3_CreateFontsTexture();
}

void FrameRenderer::layout() {
  if (snapshots_ == Snapshots::EachFrame) snapshot_ = SceneSnapshot::capture();
  if (!GuiContext::inFrame()) return;
  const UiPainter painter([this](const std::shared_ptr<const Texture>& texture) {
    // ImGui carries a texture as an opaque id; its OpenGL back end expects the texture's name in
    // it.
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(textures_->get(texture)));
  });
  painter.paint(*ImGui::GetBackgroundDrawList(), static_cast<float>(Screen::height()));
}

void FrameRenderer::draw(int width, int height) {
  if (snapshots_ == Snapshots::WhenDrawn) snapshot_ = SceneSnapshot::capture();
  scene_->draw(snapshot_, width, height);
  if (ImDrawData* data = GuiContext::drawData()) ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace plat
