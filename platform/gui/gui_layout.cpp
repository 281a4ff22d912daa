/*
 * Places GUI elements automatically: each element is measured with its skin style, the current
 * GuiCall's layout turns that size into a rect, and the matching Gui function draws into it.
 * place() gives no rect outside a GUI call; elements then draw nothing and return false or the
 * value they were given. The group calls open and close levels on that same layout, so every begin
 * needs its matching end.
 */
#include "platform/gui/gui_layout.hpp"

#include <algorithm>
#include <optional>

#include "base/log.hpp"
#include "platform/gui/detail/gui_call.hpp"
#include "platform/gui/detail/widgets.hpp"
#include "platform/gui/gui.hpp"

namespace plat {

namespace {

using detail::GuiCall;

// If a kind is given twice the last one wins, and negative sizes become 0. A kind that is not
// given keeps the default of LayoutOptions.
detail::LayoutOptions parse(GuiLayoutOptions options) {
  detail::LayoutOptions out;
  for (const GuiLayoutOption& o : options)
    (o.kind == GuiLayoutOption::Kind::Width ? out.width : out.height) = std::max(o.value, 0.0f);
  return out;
}

Vector2 natural(const GuiStyle& style, std::string_view text) {
  return {detail::textWidth(style, text) + 2.0f * style.padding,
          style.defaultHeight(detail::lineCount(text))};
}

// The next layout rect for an element of that natural size; none outside a call.
std::optional<Rect> place(const char* what, Vector2 size, GuiLayoutOptions options) {
  GuiCall* call = GuiCall::current(what);
  if (call == nullptr) return std::nullopt;
  return call->layout.next(size, parse(options), call->rootWidth());
}

std::optional<Rect> place(const char* what, const GuiStyle& style, std::string_view text,
                          GuiLayoutOptions options) {
  return place(what, natural(style, text), options);
}

// Only logs. Returning void lets endArea report and leave in one statement.
void unbalanced(const char* what) { base::Log::error(std::string(what) + ": no matching begin"); }

}  // namespace

// The group takes the position and the layout only the size, so elements inside are placed
// relative to the area's corner.
void GuiLayout::beginArea(const Rect& screenRect) {
  GuiCall* call = GuiCall::current("GuiLayout::beginArea");
  if (call == nullptr) return;
  call->pushGroup(screenRect);
  call->layout.beginArea(screenRect.size());
}

void GuiLayout::endArea() {
  GuiCall* call = GuiCall::current("GuiLayout::endArea");
  if (call == nullptr) return;
  // The layout is asked first, and the group is popped only if an area was really open. Otherwise
  // a stray endArea would remove a group that beginArea had not pushed.
  if (!call->layout.endArea()) return unbalanced("GuiLayout::endArea");
  call->popGroup();
}

// The flag passed to begin and end is true for horizontal and false for vertical groups.
void GuiLayout::beginHorizontal() {
  if (GuiCall* call = GuiCall::current("GuiLayout::beginHorizontal"))
    call->layout.begin(true, call->rootWidth());
}

void GuiLayout::endHorizontal() {
  GuiCall* call = GuiCall::current("GuiLayout::endHorizontal");
  // Outside a GUI call this is not reported as unbalanced, since there is no layout to compare
  // with.
  if (call != nullptr && !call->layout.end(true)) unbalanced("GuiLayout::endHorizontal");
}

void GuiLayout::beginVertical() {
  if (GuiCall* call = GuiCall::current("GuiLayout::beginVertical"))
    call->layout.begin(false, call->rootWidth());
}

void GuiLayout::endVertical() {
  GuiCall* call = GuiCall::current("GuiLayout::endVertical");
  if (call != nullptr && !call->layout.end(false)) unbalanced("GuiLayout::endVertical");
}

void GuiLayout::space(float pixels) {
  if (GuiCall* call = GuiCall::current("GuiLayout::space")) call->layout.space(pixels, call->rootWidth());
}

void GuiLayout::label(std::string_view text, GuiLayoutOptions options) {
  if (auto r = place("GuiLayout::label", Gui::skin().label, text, options)) Gui::label(*r, text);
}

void GuiLayout::box(std::string_view text, GuiLayoutOptions options) {
  if (auto r = place("GuiLayout::box", Gui::skin().box, text, options)) Gui::box(*r, text);
}

bool GuiLayout::button(std::string_view text, GuiLayoutOptions options) {
  auto r = place("GuiLayout::button", Gui::skin().button, text, options);
  // The test of r comes first, so Gui::button runs only with a rect; the other bool elements do
  // the same.
  return r && Gui::button(*r, text);
}

bool GuiLayout::repeatButton(std::string_view text, GuiLayoutOptions options) {
  auto r = place("GuiLayout::repeatButton", Gui::skin().button, text, options);
  return r && Gui::repeatButton(*r, text);
}

int GuiLayout::toolbar(int selected, std::span<const std::string> texts, GuiLayoutOptions options) {
  // Cells share the width equally, so each needs room for the widest text.
  const GuiStyle& style = Gui::skin().button;
  // With padding 4, texts 20, 50 and 30 wide give a cell of 58 and a toolbar of 174. An empty span
  // gives a width of 0.
  float cell = 0.0f;
  for (const std::string& text : texts) cell = std::max(cell, natural(style, text).x);
  const Vector2 size{cell * static_cast<float>(texts.size()), style.defaultHeight(1)};
  auto r = place("GuiLayout::toolbar", size, options);
  // Without a rect the selection is handed back unchanged, so a caller can assign the result
  // unconditionally.
  return r ? Gui::toolbar(*r, selected, texts) : selected;
}

// The default skin fixes this style's height at 16, so the text passed for measuring has no part
// in the height.
float GuiLayout::horizontalSlider(float value, float leftValue, float rightValue, GuiLayoutOptions options) {
  auto r = place("GuiLayout::horizontalSlider", Gui::skin().horizontalSlider, "", options);
  return r ? Gui::horizontalSlider(*r, value, leftValue, rightValue) : value;
}

// The size is taken before the field can edit the text, so an edit affects the layout from the
// next call on.
bool GuiLayout::textField(std::string& text, int maxLength, GuiLayoutOptions options) {
  auto r = place("GuiLayout::textField", Gui::skin().textField, text, options);
  return r && Gui::textField(*r, text, maxLength);
}

bool GuiLayout::passwordField(std::string& password, int maxLength, GuiLayoutOptions options) {
  // Sized by the mask, so that the layout tells nothing of the characters.
  const std::string mask(static_cast<std::size_t>(detail::characterCount(password)), '*');
  // The mask serves for measuring only; the field itself receives the real password.
  auto r = place("GuiLayout::passwordField", Gui::skin().textField, mask, options);
  return r && Gui::passwordField(*r, password, maxLength);
}

// The height grows with the text: three lines at font size 14 and padding 3 need 48.
bool GuiLayout::textArea(std::string& text, int maxLength, GuiLayoutOptions options) {
  auto r = place("GuiLayout::textArea", Gui::skin().textArea, text, options);
  return r && Gui::textArea(*r, text, maxLength);
}

}  // namespace plat
