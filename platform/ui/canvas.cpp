/*
 * Fits root overlay canvases to the screen and lists them from top to bottom. Enabling a canvas
 * puts it in the shared enabledCanvases_ list and lays it out at once; layoutAll() repeats the fit
 * for the enabled ones. Nested and world-space canvases take their own scale factor and keep their
 * transform as it is.
 */
#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/log.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/screen.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/detail/ui_frame.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

namespace {

constexpr std::array<std::string_view, 2> kRenderModeNames{"ScreenSpaceOverlay", "WorldSpace"};

// Rejects NaN, infinity, zero and negatives, since layout() divides the screen size by the factor.
bool validFactor(float factor) { return std::isfinite(factor) && factor > 0.0f; }

// Exact comparisons: the fit only writes what changed, so a steady screen moves nothing.
bool same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

std::span<const std::string_view> fieldEnumNames(RenderMode) { return kRenderModeNames; }

void Canvas::setRenderMode(RenderMode mode) {
  renderMode_ = mode;
  // A canvas that is not active only stores the mode; onEnable() applies it later.
  if (isActiveAndEnabled()) layout();
}

void Canvas::setScaleFactor(float factor) {
  if (!validFactor(factor)) return;
  ownScaleFactor_ = factor;
  if (isActiveAndEnabled()) layout();
}

bool Canvas::isRootCanvas() const {
  const Transform* parent = transform().parent();
  // The search starts at the parent, because starting here would find this canvas itself.
  return parent == nullptr || parent->gameObject().getComponentInParent<Canvas>(true) == nullptr;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::onEnable() {
  detail::installUiFrameHooks();
  // Drops dead references and this canvas's earlier entry, so disabling and enabling again does
  // not list it twice.
  std::erase_if(enabledCanvases_, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
  enabledCanvases_.emplace_back(this);
  layout();
}

void Canvas::layout() {
  if (renderMode_ != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) {
    scaleFactor_ = ownScaleFactor_;
    return;
  }
  RectTransform* rect = rectTransform();
  if (rect == nullptr) {
    // Layout runs repeatedly, so the flag limits the message to one per canvas.
    if (!reportedPlainTransform_)
      base::Log::error("Canvas on \"" + gameObject().name() +
                       "\" has a plain Transform: a canvas needs a RectTransform, so it is not laid out");
    reportedPlainTransform_ = true;
    return;
  }
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const CanvasScaler* scaler = getComponent<CanvasScaler>();
  const float factor =
      scaler != nullptr && scaler->isActiveAndEnabled() ? scaler->scaleFactorFor(screen) : ownScaleFactor_;
  scaleFactor_ = validFactor(factor) ? factor : 1.0f;

  RectAnchoring fit;
  fit.anchorMin = Vector2::zero();
  fit.anchorMax = Vector2::zero();
  fit.pivot = Vector2(0.5f, 0.5f);
  // Size times scale gives the screen again: 1920 x 1080 with factor 2 makes a 960 x 540 rect,
  // scaled by 2 and centred at (960, 540).
  fit.sizeDelta = screen / scaleFactor_;
  const RectAnchoring& now = rect->anchoring();
  if (!same(now.anchorMin, fit.anchorMin) || !same(now.anchorMax, fit.anchorMax) ||
      !same(now.pivot, fit.pivot) || !same(now.sizeDelta, fit.sizeDelta))
    rect->setAnchoring(fit);
  const Vector3 scale(scaleFactor_, scaleFactor_, scaleFactor_);
  if (!same(rect->localScale(), scale)) rect->setLocalScale(scale);
  const Vector3 centre(screen.x / 2.0f, screen.y / 2.0f, 0.0f);
  if (!same(rect->position(), centre)) rect->setPosition(centre);
  if (!(rect->rotation() == Quaternion::identity())) rect->setRotation(Quaternion::identity());
}

void Canvas::layoutAll() {
  std::erase_if(enabledCanvases_, [](const Ref<Canvas>& c) { return !c || !c->isActiveAndEnabled(); });
  // The loop walks a copy, since onEnable() changes enabledCanvases_ and would invalidate the
  // iteration if a layout led to it.
  const std::vector<Ref<Canvas>> canvases = enabledCanvases_;
  for (const Ref<Canvas>& canvas : canvases)
    if (canvas) canvas->layout();
}

std::vector<Canvas*> Canvas::overlayCanvasesTopFirst() {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& canvas : enabledCanvases_)
    if (canvas && canvas->isActiveAndEnabled() && canvas->renderMode_ == RenderMode::ScreenSpaceOverlay &&
        canvas->isRootCanvas() && canvas->rectTransform() != nullptr)
      out.push_back(canvas.get());
  // The higher sorting order comes first, and the higher instance id breaks ties: orders 5, 0, 0
  // with ids 1, 2, 3 give ids 1, 3, 2.
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ > b->sortingOrder_;
    return a->instanceId() > b->instanceId();
  });
  return out;
}

}  // namespace plat
