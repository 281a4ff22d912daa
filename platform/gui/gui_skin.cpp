/*
 * Builds the default styles through one helper that sets what they share and leaves font size and
 * fixed height at GuiStyle's defaults.
 */
#include "platform/gui/gui_skin.hpp"

namespace plat {

namespace {

constexpr Color text{0.95f, 0.95f, 0.95f, 1.0f};

GuiStyle style(Color background, TextAnchor alignment, float padding) {
  GuiStyle s;
  s.textColor = text;
  s.background = background;
  s.alignment = alignment;
  s.clipping = true;
  s.padding = padding;
  return s;
}

}  // namespace

// textArea copies textField, which works because the struct declares textField first and members
// are initialised in that order.
GuiSkin::GuiSkin()
    : label(style(Color::clear(), TextAnchor::UpperLeft, 3.0f)),
      box(style({0.08f, 0.09f, 0.11f, 0.78f}, TextAnchor::UpperCenter, 4.0f)),
      button(style({0.24f, 0.26f, 0.31f, 0.92f}, TextAnchor::MiddleCenter, 4.0f)),
      textField(style({0.05f, 0.05f, 0.07f, 0.92f}, TextAnchor::UpperLeft, 3.0f)),
      textArea(textField),
      horizontalSlider(style({0.05f, 0.05f, 0.07f, 0.92f}, TextAnchor::UpperLeft, 0.0f)) {
  // Without this, zero padding would leave a slider just 14 high, one line of the default font.
  horizontalSlider.fixedHeight = 16.0f;
}

}  // namespace plat
