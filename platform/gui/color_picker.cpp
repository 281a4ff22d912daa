/*
 * Draws a colour picker and its preset swatches as one element of the GUI layout. draw() first
 * works out its size in GUI units and claims a rectangle, then places ImGui's widgets at scaled
 * screen positions inside it. Both the picker and the swatches write to color_, and the swatches
 * come second, so a clicked preset has the last word in a frame.
 */
#include "platform/gui/color_picker.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/gui/detail/gui_call.hpp"
#include "platform/gui/detail/imgui_scopes.hpp"
#include "platform/gui/gui_context.hpp"

namespace plat {

namespace {

constexpr ImGuiColorEditFlags pickerFlags = ImGuiColorEditFlags_NoSidePreview | ImGuiColorEditFlags_NoInputs |
                                            ImGuiColorEditFlags_NoLabel | ImGuiColorEditFlags_NoOptions |
                                            ImGuiColorEditFlags_NoTooltip | ImGuiColorEditFlags_NoDragDrop |
                                            ImGuiColorEditFlags_PickerHueBar | ImGuiColorEditFlags_AlphaBar;
constexpr ImGuiColorEditFlags swatchFlags =
    ImGuiColorEditFlags_NoTooltip | ImGuiColorEditFlags_NoDragDrop | ImGuiColorEditFlags_AlphaPreviewHalf;

}  // namespace

ColorPicker::ColorPicker(Color initial, std::vector<Color> presets)
    : color_(initial), presets_(std::move(presets)) {}

void ColorPicker::draw() {
  detail::GuiCall* call = detail::GuiCall::current("ColorPicker::draw");
  if (call == nullptr) return;
  const float width = call->layout.stretchWidth(call->rootWidth());
  // n swatches have only n - 1 gaps, so one gap is added to the width: 108 units give 112 / 28 = 4
  // per row. A very narrow layout still gets one.
  const int perRow = std::max(1, static_cast<int>((width + gap) / (swatchSize + gap)));
  const int count = static_cast<int>(presets_.size());
  // Rounds up: 9 presets at 4 per row take 3 rows, and none take 0.
  const int rows = (count + perRow - 1) / perRow;
  const float height = pickerSize + static_cast<float>(rows) * (gap + swatchSize);
  const Rect screen = call->toScreen(call->layout.next({width, height}, {}, call->rootWidth()));
  const float scale = call->scale();
  detail::IdScope id(call->nextId());
  // The layout slot and the id are already taken here, so a frame that cannot draw the picker uses
  // up as many as one that can.
  if (!detail::isUsable(screen) || !(scale > 0.0f)) return;

  // The picker's colours are what it shows, so the GUI colour only fades it.
  detail::StyleVarScope alpha(ImGuiStyleVar_Alpha, std::clamp(call->color.a, 0.0f, 1.0f));
  detail::FontScope font(
      GuiContext::font(static_cast<int>(std::lround(GuiContext::defaultFontSize * scale))));
  const float square = pickerSize * scale;
  // ImGui takes the two bars and their spacing out of the item width, so they are added to get a
  // square of the wanted side. The frame height depends on the font, which must be set before
  // this.
  const float bars = 2.0f * (ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x);
  ImGui::SetCursorScreenPos(detail::minOf(screen));
  ImGui::SetNextItemWidth(std::min(screen.width, square + bars));
  float rgba[4] = {color_.r, color_.g, color_.b, color_.a};
  if (ImGui::ColorPicker4("##picker", rgba, pickerFlags)) color_ = {rgba[0], rgba[1], rgba[2], rgba[3]};

  const float step = (swatchSize + gap) * scale;
  for (int i = 0; i < count; ++i) {
    // All swatches share one label, so the index is what keeps their ids apart.
    detail::IdScope swatch(i);
    // With 4 per row, swatch 5 lands in column 1 of row 1.
    ImGui::SetCursorScreenPos({screen.x + static_cast<float>(i % perRow) * step,
                               screen.y + square + gap * scale + static_cast<float>(i / perRow) * step});
    const Color preset = presets_[static_cast<std::size_t>(i)];
    if (ImGui::ColorButton("##preset", detail::toImGui(preset), swatchFlags,
                           {swatchSize * scale, swatchSize * scale}))
      color_ = preset;
  }
}

}  // namespace plat
