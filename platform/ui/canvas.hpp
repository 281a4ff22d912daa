#pragma once
// The root of a UI hierarchy. A root canvas (none above it) rendered as a
// screen-space overlay is fitted to the screen: its RectTransform gets the
// screen size divided by the scale factor, its local scale the scale factor and
// its world position the screen's centre, so world units below it are pixels
// (origin bottom left). The scale factor is its CanvasScaler's when one is
// enabled on the same object, else scaleFactor(). The fit runs when the canvas
// is enabled and in every frame's input and layout phases.
//
// Overlay canvases draw, and take the pointer, by sortingOrder (higher on top;
// equal orders: the one created later on top); inside a canvas later siblings
// are on top. Canvases below a root canvas are part of its hierarchy order. A
// world-space canvas keeps its authored rectangle and takes no pointer events
// (that would need a camera).

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace plat {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
std::span<const std::string_view> fieldEnumNames(RenderMode);

class Canvas : public Behaviour {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = default;

  RenderMode renderMode() const { return renderMode_; }
  void setRenderMode(RenderMode mode);
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  /// Canvas units to pixels: the factor of the last fit (or the one set for a
  /// canvas without an enabled scaler). A factor that is not positive is ignored.
  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float factor);

  /// No canvas above it.
  bool isRootCanvas() const;
  /// Its object's transform as a RectTransform (null when it has a plain Transform).
  RectTransform* rectTransform() const;

  /// Fits a root screen-space overlay canvas to the screen now (nothing for others).
  void layout();
  /// Fits every enabled canvas.
  static void layoutAll();
  /// The enabled root overlay canvases on active objects, top-most first.
  static std::vector<Canvas*> overlayCanvasesTopFirst();

  template <class V>
  void fields(V& v) {
    v("renderMode", renderMode_);
    v("sortingOrder", sortingOrder_);
  }

 protected:
  void onEnable() override;

 private:
  friend class CanvasScaler;
  // The factor set by code, used while no scaler is enabled.
  float ownScaleFactor_ = 1.0f;
  float scaleFactor_ = 1.0f;
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool reportedPlainTransform_ = false;

  static inline std::vector<Ref<Canvas>> enabledCanvases_;
};

}  // namespace plat
