#pragma once
// A popup canvas, configured on popup templates: when it starts it animates its
// content in (sliding from an edge of the canvas or growing from nothing), fading
// an optional background image at the same time; its close buttons, or Remove,
// animate it out and destroy it. ActivePopupNumber counts the enabled popups.
//
// The animations step once per frame by the level's published time step
// (Nuvak::Ecs::DTime::deltaTime), not the engine's frame time: before a level
// host publishes one they do not advance. A duration of zero or less shows the
// end state at once.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "base/enumerator.hpp"
#include "foundation/easing/easing.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/math/color.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace NuvakLib::UI {

class AnimatedCanvas : public plat::Script {
 public:
  enum class AnimationType : std::int32_t {
    SlideFromLeft = 0,
    SlideFromRight = 1,
    SlideFromBottom = 2,
    SlideFromTop = 3,
    Scale = 4,
  };

  AnimatedCanvas() = default;
  AnimatedCanvas(const AnimatedCanvas& other);

  /// The number of enabled popup canvases.
  static inline std::int32_t ActivePopupNumber = 0;

  void OnCloseButtonClicked();
  /// Starts the exit once: disables the close buttons, animates out, destroys the popup's
  /// object and then calls onComplete (when given). Later calls change nothing.
  void Remove(std::function<void()> onComplete = {});
  base::Enumerator CRemove(std::function<void()> onComplete);
  base::Enumerator PlayAnimation(AnimationType type, float duration, bool reverse);
  base::Enumerator FadeBackground(float duration, bool reverse);

  bool removed = false;
  std::vector<plat::Ref<plat::Button>> closeButtons;
  plat::Ref<plat::RectTransform> container;
  std::int32_t sortingOrder = 1;
  float animationInDuration = 0.2f;
  float animationOutDuration = 0.2f;
  AnimationType animationType = AnimationType::Scale;
  Nuvak::Tween::Easing::EaseEnum animationEaseEnum = Nuvak::Tween::Easing::EaseEnum::SmoothStart2;
  plat::Ref<plat::Image> backgroundImageForFading;
  plat::Color backgroundImageColor{0.0f, 0.0f, 0.0f, 0.0f};
  plat::Color backgroundImageFadeColor{0.0f, 0.0f, 0.0f, 0.0f};
  plat::Ref<plat::Canvas> canvas;

  template <class V>
  void fields(V& v) {
    v("closeButtons", closeButtons);
    v("container", container);
    v("sortingOrder", sortingOrder);
    v("animationInDuration", animationInDuration);
    v("animationOutDuration", animationOutDuration);
    v("animationType", animationType);
    v("animationEaseEnum", animationEaseEnum);
    v("backgroundImageForFading", backgroundImageForFading);
    v("backgroundImageColor", backgroundImageColor);
    v("backgroundImageFadeColor", backgroundImageFadeColor);
  }

 protected:
  void awake() override;
  base::Enumerator start() override;
  void onEnable() override;
  void onDisable() override;
};

std::span<const std::string_view> fieldEnumNames(AnimatedCanvas::AnimationType);

}  // namespace NuvakLib::UI
