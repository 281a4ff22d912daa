#pragma once
// How a GUI element looks: its font size, text colour, background, where its
// text sits and the height an automatic layout gives it. Sizes are in GUI
// units (pixels before the GUI matrix).

#include "platform/math/color.hpp"

namespace plat {

enum class TextAnchor { UpperLeft, UpperCenter, MiddleCenter };

struct GuiStyle {
  /// 0: GuiContext::defaultFontSize.
  int fontSize = 0;
  Color textColor = Color::black();
  /// Behind boxes, buttons, fields and slider tracks; clear draws none.
  Color background = Color::clear();
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Text is cut at the element's rect; else it may overflow it.
  bool clipping = false;
  /// Between the rect's edges and the text.
  float padding = 0.0f;
  /// The layout's height for the element when no height option is given;
  /// 0: its lines of text plus the padding.
  float fixedHeight = 0.0f;

  int effectiveFontSize() const;
  /// The layout's default height for a text of `lines` lines.
  float defaultHeight(int lines) const;
};

}  // namespace plat
