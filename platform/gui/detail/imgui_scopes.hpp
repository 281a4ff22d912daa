#pragma once
// Small helpers shared by the elements: conversions to ImGui's types and
// scopes that pop what they push, also when an element returns early.

#include <imgui.h>

#include <cmath>

#include "platform/math/color.hpp"
#include "platform/math/rect.hpp"

namespace plat::detail {

inline bool isFinite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
/// Finite and not empty: ImGui items need a positive size.
inline bool isUsable(const Rect& r) { return isFinite(r) && r.width > 0.0f && r.height > 0.0f; }

inline ImVec2 minOf(const Rect& r) { return {r.x, r.y}; }
inline ImVec2 maxOf(const Rect& r) { return {r.xMax(), r.yMax()}; }
inline ImVec2 sizeOf(const Rect& r) { return {r.width, r.height}; }
inline ImVec4 toImGui(Color c) { return {c.r, c.g, c.b, c.a}; }

class IdScope {
 public:
  explicit IdScope(int id) { ImGui::PushID(id); }
  ~IdScope() { ImGui::PopID(); }
  IdScope(const IdScope&) = delete;
  IdScope& operator=(const IdScope&) = delete;
};

class FontScope {
 public:
  explicit FontScope(ImFont& font) { ImGui::PushFont(&font); }
  ~FontScope() { ImGui::PopFont(); }
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;
};

class StyleVarScope {
 public:
  StyleVarScope(ImGuiStyleVar var, ImVec2 value) { ImGui::PushStyleVar(var, value); }
  StyleVarScope(ImGuiStyleVar var, float value) { ImGui::PushStyleVar(var, value); }
  ~StyleVarScope() { ImGui::PopStyleVar(); }
  StyleVarScope(const StyleVarScope&) = delete;
  StyleVarScope& operator=(const StyleVarScope&) = delete;
};

}  // namespace plat::detail
