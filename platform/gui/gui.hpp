#pragma once
// The immediate GUI: elements at rects, called from a script's on-GUI call,
// each pass drawing them anew and reporting what the pointer and keyboard did
// to them.
//
// Coordinates are GUI units from the top-left corner, relative to the
// innermost group, mapped to screen pixels by the GUI matrix (its scale and
// translation). The matrix and colour start afresh, as identity and white, in
// each script's on-GUI call. A button reports its click in the pass in which
// the button is released over it (a tap sampled within one frame is released
// in the next); elements are told apart by the order of the calls, so a call
// should draw the same elements in the same order while one is in use.

#include <span>
#include <string>
#include <string_view>

#include "platform/gui/gui_skin.hpp"
#include "platform/math/color.hpp"
#include "platform/math/matrix4x4.hpp"
#include "platform/math/rect.hpp"

namespace plat {

class Gui {
 public:
  static void label(const Rect& position, std::string_view text);
  static void label(const Rect& position, std::string_view text, const GuiStyle& style);
  static void box(const Rect& position, std::string_view text);
  static void box(const Rect& position, std::string_view text, const GuiStyle& style);
  /// True in the pass of a click.
  static bool button(const Rect& position, std::string_view text);
  static bool button(const Rect& position, std::string_view text, const GuiStyle& style);
  /// True in every pass while pressed on it and held over it.
  static bool repeatButton(const Rect& position, std::string_view text);
  /// The selected index: a click on a cell selects it, else `selected` stays.
  static int toolbar(const Rect& position, int selected, std::span<const std::string> texts);
  /// The value, clamped to the bounds, after the pointer moved the thumb.
  static float horizontalSlider(const Rect& position, float value, float leftValue, float rightValue);
  /// Edits the text while the field has the keyboard (a click gives it);
  /// maxLength (none when negative) cuts longer texts. True when it changed.
  static bool textField(const Rect& position, std::string& text, int maxLength = -1);
  /// A text field that shows each character as '*'.
  static bool passwordField(const Rect& position, std::string& password, int maxLength = -1);
  /// A text field of several lines.
  static bool textArea(const Rect& position, std::string& text, int maxLength = -1);

  /// Later rects are relative to the group's corner, and drawing and the
  /// pointer are cut to it, until endGroup.
  static void beginGroup(const Rect& position);
  static void endGroup();

  /// Identity outside an on-GUI call.
  static Matrix4x4 matrix();
  static void setMatrix(const Matrix4x4& matrix);
  /// Multiplies every colour drawn; at alpha 0 elements are invisible but still operable.
  static Color color();
  static void setColor(Color color);

  /// The process's skin, used where no style is given.
  static GuiSkin& skin() { return skin_; }

  /// Restores the default skin.
  static void resetForTests();

 private:
  static inline GuiSkin skin_;
};

}  // namespace plat
