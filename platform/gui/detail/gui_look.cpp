/*
 * Sets the ImGui style values and colours that hold until a widget pushes its own.
 */
#include "platform/gui/detail/gui_look.hpp"

#include <imgui.h>

namespace plat::detail {

void applyGuiLook(ImGuiStyle& style) {
  style.FrameRounding = 3.0f;
  style.GrabRounding = 3.0f;
  // ImGui draws no frame border at size 0, so the border colour below would not show without this.
  style.FrameBorderSize = 1.0f;
  style.GrabMinSize = 12.0f;
  ImVec4* c = style.Colors;
  c[ImGuiCol_Text] = {0.95f, 0.95f, 0.95f, 1.0f};
  c[ImGuiCol_TextDisabled] = {0.55f, 0.55f, 0.58f, 1.0f};
  c[ImGuiCol_Border] = {0.45f, 0.47f, 0.52f, 0.8f};
  c[ImGuiCol_FrameBg] = {0.10f, 0.11f, 0.13f, 0.9f};
  c[ImGuiCol_FrameBgHovered] = {0.16f, 0.17f, 0.20f, 0.9f};
  c[ImGuiCol_FrameBgActive] = {0.20f, 0.22f, 0.26f, 0.95f};
  c[ImGuiCol_SliderGrab] = {0.93f, 0.62f, 0.18f, 1.0f};
  c[ImGuiCol_SliderGrabActive] = {1.0f, 0.74f, 0.30f, 1.0f};
  c[ImGuiCol_TextSelectedBg] = {0.93f, 0.62f, 0.18f, 0.4f};
}

}  // namespace plat::detail
