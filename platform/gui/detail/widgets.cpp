/*
 * Runs each element in one pass: check the rect, open an id scope, let ImGui handle the input,
 * then draw. Buttons and toolbar cells use an invisible ImGui button and paint themselves through
 * drawFrame and drawText, while sliders and text inputs are ImGui's own widgets with pushed
 * colours, font and padding. The scope objects undo their pushes on return, so ImGui's stacks stay
 * balanced. The caller keeps the values; nothing is stored here between passes.
 */
#include "platform/gui/detail/widgets.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "platform/gui/detail/imgui_scopes.hpp"
#include "platform/gui/gui_context.hpp"

namespace plat::detail {

namespace {

// The accent, border and rounding equal the slider grab, border and frame rounding of
// applyGuiLook; change them together, or hand-drawn frames will differ from ImGui's.
constexpr Color accent{0.93f, 0.62f, 0.18f, 1.0f};
constexpr Color border{0.45f, 0.47f, 0.52f, 0.8f};
constexpr float rounding = 3.0f;

ImU32 u32(Color c) { return ImGui::ColorConvertFloat4ToU32(toImGui(c)); }

// Moves each channel the fraction t of its way to white and keeps alpha: 0.5 with t 0.12 becomes
// 0.56.
Color lighten(Color c, float t) {
  return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}
Color mix(Color a, Color b, float t) { return Color::lerpUnclamped(a, b, t); }

float fontPixels(const GuiStyle& style, float scale) {
  return static_cast<float>(style.effectiveFontSize()) * scale;
}

ImFont& fontFor(float pixels) {
  // lround gives no meaningful result for an infinite or NaN size, so size 0 is asked for instead.
  return GuiContext::font(std::isfinite(pixels) ? static_cast<int>(std::lround(pixels)) : 0);
}

// ImGui's own widgets read their colours from the style; these push ours.
class StyleColors {
 public:
  StyleColors(std::initializer_list<std::pair<ImGuiCol, Color>> colors, Color tint) {
    for (const auto& [slot, color] : colors) ImGui::PushStyleColor(slot, toImGui(color * tint));
    // The destructor must pop exactly as many colours as were pushed.
    count_ = static_cast<int>(colors.size());
  }
  ~StyleColors() { ImGui::PopStyleColor(count_); }
  StyleColors(const StyleColors&) = delete;
  StyleColors& operator=(const StyleColors&) = delete;

 private:
  int count_ = 0;
};

void drawText(const Element& e, std::string_view text, Color color) {
  const float pixels = fontPixels(e.style, e.scale);
  // The negated comparison also rejects a NaN size.
  if (text.empty() || !(pixels > 0.0f) || !std::isfinite(pixels)) return;
  ImFont& font = fontFor(pixels);
  const char* begin = text.data();
  const char* end = begin + text.size();
  const ImVec2 extent = font.CalcTextSizeA(pixels, FLT_MAX, 0.0f, begin, end);
  const float padding = e.style.padding * e.scale;
  ImVec2 at{e.screen.x + padding, e.screen.y + padding};
  // Only UpperLeft starts at the padding; other anchors centre the text across, and MiddleCenter
  // centres it down as well. Text 31 wide in a rect at x 100, 80 wide, starts at 124.5, which the
  // floor below turns into 124 so that glyphs sit on whole pixels.
  if (e.style.alignment != TextAnchor::UpperLeft) at.x = e.screen.x + (e.screen.width - extent.x) / 2.0f;
  if (e.style.alignment == TextAnchor::MiddleCenter) at.y = e.screen.y + (e.screen.height - extent.y) / 2.0f;
  at = {std::floor(at.x), std::floor(at.y)};
  ImDrawList& list = *ImGui::GetWindowDrawList();
  if (e.style.clipping) list.PushClipRect(minOf(e.screen), maxOf(e.screen), true);
  list.AddText(&font, pixels, at, u32(color * e.tint), begin, end);
  if (e.style.clipping) list.PopClipRect();
}

void drawFrame(const Element& e, Color fill) {
  // A fully transparent fill drops the outline too. The test looks at the fill before the tint.
  if (fill.a <= 0.0f) return;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float r = rounding * e.scale;
  list.AddRectFilled(minOf(e.screen), maxOf(e.screen), u32(fill * e.tint), r);
  list.AddRect(minOf(e.screen), maxOf(e.screen), u32(border * e.tint), r);
}

// A transparent background stays transparent, so drawFrame skips it in every state. Otherwise held
// wins over selected (0.75 against 0.55 of the accent), and both win over hovering.
Color buttonFill(Color background, const ButtonState& state, bool hovered, bool selected) {
  if (background.a <= 0.0f) return background;
  if (state.held || selected) return mix(background, accent, selected && !state.held ? 0.55f : 0.75f);
  return hovered ? lighten(background, 0.12f) : background;
}

// A button's behaviour without visuals; hovered reports the pointer over it.
ButtonState operate(const Element& e, bool& hovered) {
  ImGui::SetCursorScreenPos(minOf(e.screen));
  ButtonState state;
  // The label is the same for every button, so the caller's id scope is what tells them apart.
  // ImGui needs a size other than zero here, which the callers' isUsable check ensures.
  state.clicked = ImGui::InvisibleButton("##button", sizeOf(e.screen));
  hovered = ImGui::IsItemHovered();
  // An item stays active while the pointer is dragged off it, so the hover test is what ends held
  // there.
  state.held = ImGui::IsItemActive() && hovered;
  return state;
}

struct LimitData {
  int maxLength;
  ImGuiID id;
};

// Refuses characters once the field holds maxLength (typing over a
// selection replaces it, so the selection does not count).
int refuseBeyondLimit(ImGuiInputTextCallbackData* data) {
  if (data->EventFlag != ImGuiInputTextFlags_CallbackCharFilter) return 0;
  const auto& limit = *static_cast<const LimitData*>(data->UserData);
  const ImGuiInputTextState* state = ImGui::GetInputTextState(limit.id);
  if (state == nullptr) return 0;
  const int selected = std::abs(state->Stb.select_end - state->Stb.select_start);
  return state->CurLenW - selected >= limit.maxLength ? 1 : 0;
}

}  // namespace

void drawLabel(const Element& e, std::string_view text) {
  // Text that may overflow shows even at an empty rect.
  if (!isFinite(e.screen) || (e.style.clipping && !isUsable(e.screen))) return;
  drawText(e, text, e.style.textColor);
}

// Submits no ImGui item, so a box takes no input and its id goes unused.
void drawBox(const Element& e, std::string_view text) {
  if (!isUsable(e.screen)) return;
  drawFrame(e, e.style.background);
  drawText(e, text, e.style.textColor);
}

ButtonState drawButton(const Element& e, std::string_view text) {
  if (!isUsable(e.screen)) return {};
  IdScope id(e.id);
  bool hovered = false;
  // Operated before drawing, so the fill shows this pass's state rather than the last one's.
  const ButtonState state = operate(e, hovered);
  drawFrame(e, buttonFill(e.style.background, state, hovered, false));
  drawText(e, text, e.style.textColor);
  return state;
}

int drawToolbar(const Element& e, int selected, std::span<const std::string> texts) {
  if (!isUsable(e.screen) || texts.empty()) return selected;
  IdScope id(e.id);
  // Cells share the width evenly: 3 texts in 300 pixels get 100 each, the second starting 100 from
  // the left.
  const float cell = e.screen.width / static_cast<float>(texts.size());
  int result = selected;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    IdScope cellId(static_cast<int>(i));
    const Element c{{e.screen.x + cell * static_cast<float>(i), e.screen.y, cell, e.screen.height},
                    e.style,
                    e.tint,
                    e.scale,
                    e.id};
    bool hovered = false;
    const ButtonState state = operate(c, hovered);
    if (state.clicked) result = static_cast<int>(i);
    // Compares with the index passed in, not with result, so a newly clicked cell is highlighted
    // from the next pass, once the caller hands the result back.
    drawFrame(c, buttonFill(e.style.background, state, hovered, static_cast<int>(i) == selected));
    drawText(c, texts[i], e.style.textColor);
  }
  return result;
}

float drawSlider(const Element& e, float value, float leftValue, float rightValue) {
  const float low = std::min(leftValue, rightValue);
  const float high = std::max(leftValue, rightValue);
  // NaN is replaced first because clamp would let it through. The value comes back bounded even
  // when nothing is drawn, as with an empty rect or equal bounds.
  float v = std::isnan(value) ? low : std::clamp(value, low, high);
  if (!isUsable(e.screen) || !(low < high)) return v;
  IdScope id(e.id);
  // The slider shows no text: its font only sets its height.
  ImFont& font = fontFor(std::min(fontPixels(e.style, e.scale), e.screen.height));
  FontScope fontScope(font);
  // ImGui makes a frame as tall as the font plus twice this padding: a height of 30 with a 14
  // pixel font gives 8 above and below.
  StyleVarScope padding(ImGuiStyleVar_FramePadding,
                        {0.0f, std::max((e.screen.height - font.FontSize) / 2.0f, 0.0f)});
  const Color track = e.style.background;
  StyleColors colors({{ImGuiCol_FrameBg, track},
                      {ImGuiCol_FrameBgHovered, lighten(track, 0.08f)},
                      {ImGuiCol_FrameBgActive, lighten(track, 0.12f)},
                      {ImGuiCol_SliderGrab, accent},
                      {ImGuiCol_SliderGrabActive, lighten(accent, 0.2f)},
                      {ImGuiCol_Border, border}},
                     e.tint);
  ImGui::SetCursorScreenPos(minOf(e.screen));
  ImGui::SetNextItemWidth(e.screen.width);
  ImGui::SliderFloat("##slider", &v, low, high, "", ImGuiSliderFlags_NoInput);
  return std::isnan(v) ? low : std::clamp(v, low, high);
}

bool drawTextInput(const Element& e, std::string& text, int maxLength, TextKind kind) {
  // Cuts the caller's text before the rect is checked, so the limit holds even for a field that is
  // not drawn.
  bool changed = limitLength(text, maxLength);
  if (!isUsable(e.screen)) return changed;
  IdScope id(e.id);
  const float pixels = fontPixels(e.style, e.scale);
  ImFont& font = fontFor(pixels);
  FontScope fontScope(font);
  const float padX = e.style.padding * e.scale;
  const float padY = kind == TextKind::Area ? padX : std::max((e.screen.height - font.FontSize) / 2.0f, 0.0f);
  StyleVarScope padding(ImGuiStyleVar_FramePadding, {padX, padY});
  const Color fill = e.style.background;
  StyleColors colors({{ImGuiCol_FrameBg, fill},
                      {ImGuiCol_FrameBgHovered, lighten(fill, 0.06f)},
                      {ImGuiCol_FrameBgActive, lighten(fill, 0.1f)},
                      {ImGuiCol_Text, e.style.textColor},
                      {ImGuiCol_TextSelectedBg, mix(fill, accent, 0.6f)},
                      {ImGuiCol_Border, border}},
                     e.tint);
  ImGui::SetCursorScreenPos(minOf(e.screen));
  const char* label = "##text";
  // The id must be taken inside the id scope and from the same label as the widget, or the filter
  // finds no input state and lets everything in.
  LimitData limit{maxLength, ImGui::GetID(label)};
  ImGuiInputTextFlags flags = kind == TextKind::Password ? ImGuiInputTextFlags_Password : 0;
  ImGuiInputTextCallback callback = nullptr;
  if (maxLength >= 0) {
    flags |= ImGuiInputTextFlags_CallbackCharFilter;
    callback = &refuseBeyondLimit;
  }
  if (kind == TextKind::Area) {
    changed |= ImGui::InputTextMultiline(label, &text, sizeOf(e.screen), flags, callback, &limit);
  } else {
    ImGui::SetNextItemWidth(e.screen.width);
    changed |= ImGui::InputText(label, &text, flags, callback, &limit);
  }
  // Pasted text passes the filter before it is inserted; cut it here.
  changed |= limitLength(text, maxLength);
  return changed;
}

// Measured without the GUI matrix's scale, so the result suits layout in GUI units.
float textWidth(const GuiStyle& style, std::string_view text) {
  const auto pixels = static_cast<float>(style.effectiveFontSize());
  ImFont& font = GuiContext::font(style.effectiveFontSize());
  return font.CalcTextSizeA(pixels, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

// An empty text counts as one line, and a trailing newline starts another: "a\n" gives 2.
int lineCount(std::string_view text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int characterCount(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a continuation byte
  }));
}

bool limitLength(std::string& text, int maxLength) {
  if (maxLength < 0) return false;
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;  // continuation byte
    // Stops at the first byte of the character beyond the limit, so no character is split: "aéb"
    // with limit 2 is cut at byte 3 to "aé". A text of exactly maxLength characters never gets
    // here.
    if (characters == maxLength) {
      text.resize(i);
      return true;
    }
    ++characters;
  }
  return false;
}

}  // namespace plat::detail
