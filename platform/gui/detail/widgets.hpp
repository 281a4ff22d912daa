#pragma once
// The elements drawn and operated through ImGui at a rect in screen pixels.
// An element whose rect is empty or not finite is neither drawn nor operable.

#include <span>
#include <string>
#include <string_view>

#include "platform/gui/gui_style.hpp"
#include "platform/math/color.hpp"
#include "platform/math/rect.hpp"

namespace plat::detail {

struct Element {
  Rect screen;
  const GuiStyle& style;
  /// The GUI colour: multiplies every colour the element draws.
  Color tint;
  /// Screen pixels per GUI unit: fonts and paddings grow with it.
  float scale;
  int id;
};

void drawLabel(const Element& e, std::string_view text);
void drawBox(const Element& e, std::string_view text);

struct ButtonState {
  /// Released over the button after a press on it.
  bool clicked = false;
  /// Pressed on it, still held and over it.
  bool held = false;
};
ButtonState drawButton(const Element& e, std::string_view text);
/// The selected index after this pass: a click on a cell selects it.
int drawToolbar(const Element& e, int selected, std::span<const std::string> texts);
/// The value after this pass, within the bounds (given in either order).
float drawSlider(const Element& e, float value, float leftValue, float rightValue);

enum class TextKind { Field, Password, Area };
/// Edits the text, never letting it exceed maxLength characters (none when
/// negative); true when it changed.
bool drawTextInput(const Element& e, std::string& text, int maxLength, TextKind kind);

/// The width of the text's widest line in the style's font, in GUI units.
float textWidth(const GuiStyle& style, std::string_view text);
int lineCount(std::string_view text);

/// UTF-8 code points.
int characterCount(std::string_view text);
/// Cuts the text to at most maxLength characters (UTF-8 code points); true when it was longer.
bool limitLength(std::string& text, int maxLength);

}  // namespace plat::detail
