/*
 * Connects the public calls to the open GuiCall and the widgets. An element call fetches the
 * current call, builds an Element from the rect, style and call state, and passes it to a draw
 * function whose result it returns. Without a call, current has already logged the error and a
 * neutral result goes back. Matrix, colour and groups live in the call, while the skin is shared
 * by the whole process.
 */
#include "platform/gui/gui.hpp"

#include "base/log.hpp"
#include "platform/gui/detail/gui_call.hpp"
#include "platform/gui/detail/widgets.hpp"

namespace plat {

namespace {

using detail::Element;
using detail::GuiCall;

// Takes one id per element even if its rect turns out empty, so the ids of later elements do not
// shift. The Element refers to the style, which must outlive the draw call.
Element element(GuiCall& call, const Rect& position, const GuiStyle& style) {
  return {call.toScreen(position), style, call.color, call.scale(), call.nextId()};
}

// With no open call the text stays as it is, not even cut to maxLength.
bool editText(const char* what, const Rect& position, std::string& text, int maxLength, detail::TextKind kind,
              const GuiStyle& style) {
  GuiCall* call = GuiCall::current(what);
  if (call == nullptr) return false;
  return detail::drawTextInput(element(*call, position, style), text, maxLength, kind);
}

}  // namespace

void Gui::label(const Rect& position, std::string_view text) { label(position, text, skin_.label); }

void Gui::label(const Rect& position, std::string_view text, const GuiStyle& style) {
  if (GuiCall* call = GuiCall::current("Gui::label"))
    detail::drawLabel(element(*call, position, style), text);
}

void Gui::box(const Rect& position, std::string_view text) { box(position, text, skin_.box); }

void Gui::box(const Rect& position, std::string_view text, const GuiStyle& style) {
  if (GuiCall* call = GuiCall::current("Gui::box")) detail::drawBox(element(*call, position, style), text);
}

bool Gui::button(const Rect& position, std::string_view text) { return button(position, text, skin_.button); }

bool Gui::button(const Rect& position, std::string_view text, const GuiStyle& style) {
  GuiCall* call = GuiCall::current("Gui::button");
  return call != nullptr && detail::drawButton(element(*call, position, style), text).clicked;
}

// Same widget as button, but reads held instead of clicked.
bool Gui::repeatButton(const Rect& position, std::string_view text) {
  GuiCall* call = GuiCall::current("Gui::repeatButton");
  return call != nullptr && detail::drawButton(element(*call, position, skin_.button), text).held;
}

int Gui::toolbar(const Rect& position, int selected, std::span<const std::string> texts) {
  GuiCall* call = GuiCall::current("Gui::toolbar");
  if (call == nullptr) return selected;
  return detail::drawToolbar(element(*call, position, skin_.button), selected, texts);
}

float Gui::horizontalSlider(const Rect& position, float value, float leftValue, float rightValue) {
  GuiCall* call = GuiCall::current("Gui::horizontalSlider");
  // Returned as given here, without the clamping that drawSlider does.
  if (call == nullptr) return value;
  return detail::drawSlider(element(*call, position, skin_.horizontalSlider), value, leftValue, rightValue);
}

bool Gui::textField(const Rect& position, std::string& text, int maxLength) {
  return editText("Gui::textField", position, text, maxLength, detail::TextKind::Field, skin_.textField);
}

// Shares the text field's style; only the kind differs.
bool Gui::passwordField(const Rect& position, std::string& password, int maxLength) {
  return editText("Gui::passwordField", position, password, maxLength, detail::TextKind::Password,
                  skin_.textField);
}

bool Gui::textArea(const Rect& position, std::string& text, int maxLength) {
  return editText("Gui::textArea", position, text, maxLength, detail::TextKind::Area, skin_.textArea);
}

// Each group pushed needs its endGroup in the same on-GUI call; finish logs and pops those left
// open.
void Gui::beginGroup(const Rect& position) {
  if (GuiCall* call = GuiCall::current("Gui::beginGroup")) call->pushGroup(position);
}

void Gui::endGroup() {
  GuiCall* call = GuiCall::current("Gui::endGroup");
  // A null call was already logged by current, so only a missing group is reported here.
  if (call != nullptr && !call->popGroup()) base::Log::error("Gui::endGroup: no group is open");
}

// Even this read goes through current, so it may open the first call of a run or log an error.
Matrix4x4 Gui::matrix() {
  GuiCall* call = GuiCall::current("Gui::matrix");
  return call != nullptr ? call->matrix : Matrix4x4::identity();
}

// Applies to rects mapped from now on. The clip rects of open groups were fixed in screen pixels
// when pushed and stay as they are.
void Gui::setMatrix(const Matrix4x4& matrix) {
  if (GuiCall* call = GuiCall::current("Gui::setMatrix")) call->matrix = matrix;
}

Color Gui::color() {
  GuiCall* call = GuiCall::current("Gui::color");
  return call != nullptr ? call->color : Color::white();
}

// Elements copy the colour when built, so those already drawn keep theirs.
void Gui::setColor(Color color) {
  if (GuiCall* call = GuiCall::current("Gui::setColor")) call->color = color;
}

// Assigns into the same object, so references obtained from skin() stay valid and see the
// defaults.
void Gui::resetForTests() { skin_ = GuiSkin(); }

}  // namespace plat
