#pragma once
// The automatic layout over Gui: elements placed one after the other, with
// 4 units between neighbours, top to bottom in vertical groups (the default,
// from the top-left corner of the innermost group or area) and left to right
// in horizontal ones. Without options an element is as wide as its vertical
// group, or as its content in a horizontal one, and as high as its style's
// default height (its lines of text and padding, or the style's fixed height).

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/math/rect.hpp"

namespace plat {

struct GuiLayoutOption {
  enum class Kind { Width, Height };
  Kind kind;
  float value;
};

using GuiLayoutOptions = std::initializer_list<GuiLayoutOption>;

class GuiLayout {
 public:
  static GuiLayoutOption width(float width) { return {GuiLayoutOption::Kind::Width, width}; }
  static GuiLayoutOption height(float height) { return {GuiLayoutOption::Kind::Height, height}; }

  /// A group at the rect with a vertical layout of its own inside.
  static void beginArea(const Rect& screenRect);
  static void endArea();
  static void beginHorizontal();
  static void endHorizontal();
  static void beginVertical();
  static void endVertical();
  /// Exactly `pixels` between the neighbours, along the group's direction.
  static void space(float pixels);

  static void label(std::string_view text, GuiLayoutOptions options = {});
  static void box(std::string_view text, GuiLayoutOptions options = {});
  static bool button(std::string_view text, GuiLayoutOptions options = {});
  static bool repeatButton(std::string_view text, GuiLayoutOptions options = {});
  static int toolbar(int selected, std::span<const std::string> texts, GuiLayoutOptions options = {});
  static float horizontalSlider(float value, float leftValue, float rightValue,
                                GuiLayoutOptions options = {});
  static bool textField(std::string& text, int maxLength = -1, GuiLayoutOptions options = {});
  static bool passwordField(std::string& password, int maxLength = -1, GuiLayoutOptions options = {});
  static bool textArea(std::string& text, int maxLength = -1, GuiLayoutOptions options = {});
};

}  // namespace plat
