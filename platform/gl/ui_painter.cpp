/*
 * Turns the trees of UI elements into triangles and text in an ImGui draw list. paint() walks each
 * canvas recursively, and each enabled graphic gets its rectangle as a Quad in ImGui's
 * coordinates. Shapes are worked out in the unit square by fillPolygon, then fillFan maps them
 * through the quad, so fills and texture coordinates follow a rotated element. Text takes only its
 * centre and size from the quad and stays upright. Plain colours use the white pixel of the font
 * texture, so that texture must be the current one whenever no other is pushed.
 */
#include "platform/gl/ui_painter.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/gui/gui_context.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text_graphic.hpp"

namespace plat {

namespace {

// An element's rectangle on screen: a point for each (u, v) of the unit square,
// (0, 0) at the bottom left.
struct Quad {
  // right and up are edge vectors, not points. For an upright element up.y is negative, since
  // ImGui's y runs down.
  ImVec2 bottomLeft, right, up;

  ImVec2 at(Vector2 uv) const {
    return {bottomLeft.x + right.x * uv.x + up.x * uv.y, bottomLeft.y + right.y * uv.x + up.y * uv.y};
  }
  float width() const { return std::hypot(right.x, right.y); }
  float height() const { return std::hypot(up.x, up.y); }
};

// Positions are flipped by the screen height but edges only change the sign of y. With a height of
// 600 and left corners at y 100 and 150, the bottom is at 500 and up.y is -50, which ends at 450.
Quad quadOf(const RectTransform& rect, float screenHeight) {
  const std::array<Vector3, 4> c = rect.getWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  const ImVec2 bl{c[0].x, screenHeight - c[0].y};
  return {bl, {c[3].x - c[0].x, c[0].y - c[3].y}, {c[1].x - c[0].x, c[0].y - c[1].y}};
}

ImU32 packed(Color c) {
  // NaN is caught first because std::clamp would pass it through, and turning it into an integer
  // is undefined.
  auto unit = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); };
  return ImGui::ColorConvertFloat4ToU32({unit(c.r), unit(c.g), unit(c.b), unit(c.a)});
}

// The point where a ray from `center` at `angle` leaves the unit square.
Vector2 edgePoint(Vector2 center, float angle) {
  const Vector2 d{std::cos(angle), std::sin(angle)};
  // The nearest side hit wins: from (0.5, 0.5) at angle 0, t is 0.5 and the point (1, 0.5). The
  // 1e-6 limits leave out sides the ray runs along. From (0, 0) at a quarter turn the cosine is a
  // tiny nonzero number, and without the limit t would become 0 and the point would fall back onto
  // the centre.
  float t = FLT_MAX;
  if (d.x > 1e-6f) t = std::min(t, (1.0f - center.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -center.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1.0f - center.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -center.y / d.y);
  return {center.x + d.x * t, center.y + d.y * t};
}

// The filled part of the unit square as a fan around its first point.
std::vector<Vector2> fillPolygon(FillMethod method, float amount) {
  // Written as a negation so that NaN also gives an empty fill.
  if (!(amount > 0.0f)) return {};
  if (amount >= 1.0f) return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (method == FillMethod::Horizontal) return {{0, 0}, {0, 1}, {amount, 1}, {amount, 0}};
  if (method == FillMethod::Vertical) return {{0, 0}, {0, amount}, {1, amount}, {1, 0}};

  constexpr float pi = std::numbers::pi_v<float>;
  Vector2 center{0.5f, 0.5f};
  // Angles run anticlockwise from +x, so 1.5 pi points straight down.
  float start = 1.5f * pi, range = 2.0f * pi;  // Radial360: from the bottom
  if (method == FillMethod::Radial90) {
    center = {0.0f, 0.0f};
    start = 0.5f * pi;
    range = 0.5f * pi;
  } else if (method == FillMethod::Radial180) {
    center = {0.5f, 0.0f};
    start = pi;
    range = pi;
  }
  // Clockwise is towards smaller angles; the corners passed on the way keep
  // the fan's outer edge on the square's boundary.
  const float end = start - amount * range;
  // Radial360 with amount 0.25 ends at pi, pointing left. The fan is then the centre, (0.5, 0),
  // the corner (0, 0) at 1.25 pi, and (0, 0.5): a quarter of the square.
  std::vector<Vector2> fan{center, edgePoint(center, start)};
  std::vector<float> corners;
  for (Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
    const Vector2 d{corner.x - center.x, corner.y - center.y};
    // The centre of Radial90 is itself a corner and has no direction from there.
    if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) continue;
    float a = std::atan2(d.y, d.x);
    // Where the sweep meets it: an angle in [start - 2 pi, start).
    while (a >= start) a -= 2.0f * pi;
    while (a < start - 2.0f * pi) a += 2.0f * pi;
    // A corner exactly at the end is left out, as the end point added last already covers it.
    if (a > end) corners.push_back(a);
  }
  // Falling angles are the order of the clockwise sweep. In any other order the triangles would
  // overlap.
  std::sort(corners.begin(), corners.end(), std::greater<>());
  for (float a : corners) fan.push_back(edgePoint(center, a));
  fan.push_back(edgePoint(center, end));
  return fan;
}

// The fan, mapped onto the quad, with UVs spanning uv0..uv1 over the unit square.
void fillFan(ImDrawList& list, const Quad& quad, const std::vector<Vector2>& fan, ImVec2 uv0, ImVec2 uv1,
             ImU32 colour) {
  if (fan.size() < 3) return;
  const int n = static_cast<int>(fan.size());
  // The reserved counts must match the writes below exactly: 4 points make 4 vertices and 2
  // triangles, so 6 indices.
  list.PrimReserve((n - 2) * 3, n);
  // After the reservation, which may start a new vertex offset.
  const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
  // Each vertex written advances the list's current index, which is why base was read before this
  // loop.
  for (const Vector2& p : fan)
    list.PrimWriteVtx(quad.at(p), {uv0.x + (uv1.x - uv0.x) * p.x, uv0.y + (uv1.y - uv0.y) * p.y}, colour);
  for (int i = 1; i + 1 < n; ++i) {
    list.PrimWriteIdx(base);
    list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
    list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
  }
}

// The font sizes asked of the atlas: text is drawn scaled from the next larger one.
int atlasSize(float pixels) {
  // The short ladder keeps the number of fonts in the atlas low: 17 pixels asks for 20, and
  // anything above 128 for the largest size allowed.
  constexpr int ladder[] = {8, 10, 12, 14, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128};
  for (int size : ladder)
    if (static_cast<float>(size) >= pixels) return size;
  return GuiContext::maxFontSize;
}

void paintText(ImDrawList& list, const Quad& quad, const std::string& text, Color colour) {
  if (text.empty()) return;
  std::vector<std::string_view> lines;
  // The lines are views into text, without copies. A newline at the end adds an empty last line,
  // which takes its share of the height.
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\n', at);
    lines.emplace_back(
        std::string_view(text).substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // A height of 80 with 2 lines gives 30 pixels for each.
  float size = 0.75f * quad.height() / static_cast<float>(lines.size());
  ImFont& font = GuiContext::font(atlasSize(size));
  float widest = 0.0f;
  for (std::string_view line : lines)
    widest =
        std::max(widest, font.CalcTextSizeA(size, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x);
  // Text width grows in step with its size, so one scaling is enough: at size 30 with a widest
  // line of 190 in a rectangle 100 wide, the size becomes 15.
  if (widest > quad.width() * 0.95f) size *= quad.width() * 0.95f / widest;
  if (size < 1.0f) return;

  const ImVec2 center = quad.at({0.5f, 0.5f});
  const float lineHeight = size;
  float top = center.y - lineHeight * static_cast<float>(lines.size()) * 0.5f;
  for (std::string_view line : lines) {
    const float width = font.CalcTextSizeA(size, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
    list.AddText(&font, size, {center.x - width * 0.5f, top}, packed(colour), line.data(),
                 line.data() + line.size());
    top += lineHeight;
  }
}

}  // namespace

void UiPainter::paint(ImDrawList& list, float screenHeight) const {
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  // A lambda has no name for itself inside its body, so it is handed in as the first argument to
  // allow the recursion.
  auto paintTree = [&](auto& self, const Transform& node) -> void {
    const GameObject& object = node.gameObject();
    // Leaves out the whole subtree, while a disabled graphic below skips only itself.
    if (!object.activeInHierarchy()) return;
    if (const auto* rect = dynamic_cast<const RectTransform*>(&node)) {
      for (Graphic* graphic : object.getComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        const Quad quad = quadOf(*rect, screenHeight);
        if (auto* image = dynamic_cast<Image*>(graphic)) {
          const auto& sprite = image->sprite();
          if (sprite && sprite->texture() && sprite->texture()->width() > 0 &&
              sprite->texture()->height() > 0) {
            // The sprite's rectangle is in texture pixels: x from 32 to 64 in a texture 128 wide
            // becomes u from 0.25 to 0.5. The size check above keeps these divisions from being by
            // zero.
            const Rect r = sprite->rect();
            const float w = static_cast<float>(sprite->texture()->width());
            const float h = static_cast<float>(sprite->texture()->height());
            list.PushTextureID(textureId_(sprite->texture()));
            fillFan(list, quad, fillPolygon(image->fillMethod(), image->fillAmount()),
                    {r.xMin() / w, r.yMin() / h}, {r.xMax() / w, r.yMax() / h}, packed(image->color()));
            // Brings back the font texture, which the plain fills and text that follow rely on.
            list.PopTextureID();
          } else {
            fillFan(list, quad, fillPolygon(image->fillMethod(), image->fillAmount()), white, white,
                    packed(image->color()));
          }
        } else if (auto* raw = dynamic_cast<RawImage*>(graphic)) {
          if (raw->texture()) list.PushTextureID(textureId_(raw->texture()));
          fillFan(list, quad, fillPolygon(FillMethod::Horizontal, 1.0f),
                  raw->texture() ? ImVec2{0, 0} : white, raw->texture() ? ImVec2{1, 1} : white,
                  packed(raw->color()));
          if (raw->texture()) list.PopTextureID();
        } else if (auto* text = dynamic_cast<TextGraphic*>(graphic)) {
          paintText(list, quad, text->text(), text->color());
        }
      }
    }
    for (int i = 0; i < node.childCount(); ++i) self(self, node.getChild(i));
  };
  std::vector<Canvas*> canvases = Canvas::overlayCanvasesTopFirst();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) paintTree(paintTree, (*it)->transform());
}

}  // namespace plat
