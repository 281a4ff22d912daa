/*
 * Runs a popup from entrance to removal as coroutines that advance once per frame. start plays the
 * entrance; a close button or Remove plays the same animation with its ends swapped, and the
 * object is destroyed after that. PlayAnimation moves the container and starts the background fade
 * as a separate routine, each with its own timer advanced through Step. The removed flag keeps the
 * exit from starting twice.
 */
#include "foundation/popup/animated_canvas.hpp"

#include <algorithm>
#include <utility>

#include "ecs/d_time.hpp"
#include "foundation/timers/timer.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"

namespace NuvakLib::UI {
namespace {

using Nuvak::Ecs::DTime;

// Listed in the order of the enum values 0 to 4; a new animation type needs its name at the
// matching place.
constexpr std::array<std::string_view, 5> AnimationTypeNames = {"SlideFromLeft", "SlideFromRight",
                                                                "SlideFromBottom", "SlideFromTop", "Scale"};

plat::Color Lerp(plat::Color a, plat::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Progress of the timer after this frame's step, 1 at once for a duration without length.
// Every animation loop takes at least this one step, so a zero duration still shows its end.
float Step(Utils::Timer& timer) {
  if (timer.duration <= 0.0f) {
    timer.ForceComplete();
    return 1.0f;
  }
  timer.Update(DTime::deltaTime);
  return std::min(timer.timer / timer.duration, 1.0f);
}

}  // namespace

// Copies the configured fields, the same ones that fields() visits, and leaves out removed and
// canvas: a copy starts as not removed and looks up its own canvas in awake. A new configured
// field has to be added here as well.
AnimatedCanvas::AnimatedCanvas(const AnimatedCanvas& other)
    : plat::Script(other),
      closeButtons(other.closeButtons),
      container(other.container),
      sortingOrder(other.sortingOrder),
      animationInDuration(other.animationInDuration),
      animationOutDuration(other.animationOutDuration),
      animationType(other.animationType),
      animationEaseEnum(other.animationEaseEnum),
      backgroundImageForFading(other.backgroundImageForFading),
      backgroundImageColor(other.backgroundImageColor),
      backgroundImageFadeColor(other.backgroundImageFadeColor) {}

void AnimatedCanvas::awake() {
  for (const auto& button : closeButtons)
    if (button) button->onClick().addListener([this] { OnCloseButtonClicked(); });
  canvas = getComponent<plat::Canvas>();
  if (canvas) canvas->setSortingOrder(sortingOrder);
}

base::Enumerator AnimatedCanvas::start() { return PlayAnimation(animationType, animationInDuration, false); }

void AnimatedCanvas::onEnable() { ++ActivePopupNumber; }

void AnimatedCanvas::onDisable() { --ActivePopupNumber; }

void AnimatedCanvas::OnCloseButtonClicked() { Remove(); }

void AnimatedCanvas::Remove(std::function<void()> onComplete) {
  if (removed) return;
  removed = true;
  for (const auto& button : closeButtons)
    if (button) button->setInteractable(false);
  startRoutine(CRemove([this, onComplete = std::move(onComplete)] {
    plat::destroy(gameObject());
    if (onComplete) onComplete();
  }));
}

// The callback is taken by value so that the coroutine owns it for as long as the animation runs.
// It is called after the yielded animation has ended.
base::Enumerator AnimatedCanvas::CRemove(std::function<void()> onComplete) {
  co_yield PlayAnimation(animationType, animationOutDuration, true);
  if (onComplete) onComplete();
}

base::Enumerator AnimatedCanvas::PlayAnimation(AnimationType type, float duration, bool reverse) {
  const Nuvak::Tween::Easing::EasingFunction curve =
      Nuvak::Tween::Easing::GetEasingFunction(animationEaseEnum);
  // Without a curve the progress is used as it is, which makes the motion linear.
  const auto ease = [&curve](float t) { return curve ? curve(t) : t; };
  // Started before the container check, so a popup without a container still fades. The fade is
  // not waited for.
  if (backgroundImageForFading) startRoutine(FadeBackground(duration, reverse));
  if (!container) co_return;
  Utils::Timer timer(duration);
  if (type == AnimationType::Scale) {
    plat::Vector3 from = plat::Vector3::zero(), to = plat::Vector3::one();
    if (reverse) std::swap(from, to);
    do {
      const float t = ease(Step(timer));
      container->setLocalScale(from + (to - from) * t);
      // The container can go away while the routine is suspended, so the loop condition tests it
      // again before the next step.
      co_yield nullptr;
    } while (!timer.Done() && container);
    co_return;
  }
  plat::Vector2 canvasSize = plat::Vector2::zero();
  if (canvas)
    if (auto* rect = dynamic_cast<plat::RectTransform*>(&canvas->transform()))
      canvasSize = rect->rect().size();
  // The resting place is read when the routine starts, and only one coordinate of hidden is
  // changed. With a canvas 800 wide and shown at (10, 20), SlideFromLeft hides at (-800, 20), and
  // an eased progress of 0.5 puts the container at x = -395.
  const plat::Vector2 shown = container->anchoredPosition();
  plat::Vector2 hidden = shown;
  switch (type) {
    case AnimationType::SlideFromLeft:
      hidden.x = -canvasSize.x;
      break;
    case AnimationType::SlideFromRight:
      hidden.x = canvasSize.x;
      break;
    case AnimationType::SlideFromBottom:
      hidden.y = -canvasSize.y;
      break;
    case AnimationType::SlideFromTop:
      hidden.y = canvasSize.y;
      break;
    case AnimationType::Scale:
      break;
  }
  plat::Vector2 from = hidden, to = shown;
  if (reverse) std::swap(from, to);
  container->setAnchoredPosition(from);
  do {
    const float t = ease(Step(timer));
    container->setAnchoredPosition(from + (to - from) * t);
    co_yield nullptr;
  } while (!timer.Done() && container);
}

// The caller has to make sure the image is set, since the first pass uses it before the loop
// condition tests it. The fade is linear and ignores the easing curve.
base::Enumerator AnimatedCanvas::FadeBackground(float duration, bool reverse) {
  plat::Color from = backgroundImageColor, to = backgroundImageFadeColor;
  if (reverse) std::swap(from, to);
  Utils::Timer timer(duration);
  do {
    backgroundImageForFading->setColor(Lerp(from, to, std::clamp(Step(timer), 0.0f, 1.0f)));
    co_yield nullptr;
  } while (!timer.Done() && backgroundImageForFading);
}

// The argument only selects the overload; its value is not used.
std::span<const std::string_view> fieldEnumNames(AnimatedCanvas::AnimationType) { return AnimationTypeNames; }

}  // namespace NuvakLib::UI
