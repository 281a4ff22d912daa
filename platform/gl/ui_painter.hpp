#pragma once
// Paints the retained UI into an ImGui draw list, so that the UI and the GUI
// panels share one 2D and text path. The enabled screen-space overlay canvases
// are painted bottom-most first; inside one, the elements on active objects in
// hierarchy order (a parent under its children, earlier siblings under later
// ones). An element covers its rectangle's world corners, which for an overlay
// canvas are screen pixels from the bottom left (ImGui's y runs down from the
// top of a screen `screenHeight` pixels high).
//
// - Image: its colour times its sprite's part of the texture (plain colour
//   without a sprite), cut to fillAmount along its fill method: Horizontal from
//   the left, Vertical from the bottom, Radial90 clockwise from the left edge
//   around the bottom-left corner, Radial180 clockwise from the left around the
//   bottom middle, Radial360 clockwise from the bottom around the centre.
// - RawImage: its colour times its whole texture.
// - Text and UiTextMesh: the text in the element's colour, centred in the
//   rectangle, one line per "\n", as large as fits: three quarters of the
//   rectangle's height shared by the lines, smaller when a line is too wide.
// World-space canvases and WorldTextMesh are not painted (they need a camera).

#include <functional>
#include <memory>

#include "platform/render/texture.hpp"

struct ImDrawList;

namespace plat {

class UiPainter {
 public:
  /// The ImGui texture id of a texture (never called with null).
  using TextureId = std::function<void*(const std::shared_ptr<const Texture>&)>;

  explicit UiPainter(TextureId textureId) : textureId_(std::move(textureId)) {}

  /// Paints every overlay canvas as it is now. Needs an open GUI frame (for the fonts).
  void paint(ImDrawList& list, float screenHeight) const;

 private:
  TextureId textureId_;
};

}  // namespace plat
