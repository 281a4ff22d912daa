#pragma once
// The layer's own look for the parts ImGui draws itself (sliders, text
// fields, the colour picker): flat, dark, slightly rounded.

struct ImGuiStyle;

namespace plat::detail {

void applyGuiLook(ImGuiStyle& style);

}  // namespace plat::detail
