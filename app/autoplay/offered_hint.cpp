/*
 * Filters the scene's hints down to those that a press at their centre would serve, testing each
 * for its place on the screen and then for the control found there.
 */
#include "app/autoplay/offered_hint.hpp"

#include "platform/core/find_objects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace app {

namespace {

bool onScreen(plat::Vector2 p) {
  // The far edges are excluded: at a width of 1080, x = 1079.5 is on the screen and 1080 is not.
  return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(plat::Screen::width()) &&
         p.y < static_cast<float>(plat::Screen::height());
}

}  // namespace

std::vector<OfferedHint> offeredHints() {
  std::vector<OfferedHint> offered;
  if (plat::UiEventSystem::current() == nullptr) return offered;
  for (const BotHint* hint : plat::findObjectsOfType<BotHint>()) {
    const auto* rect = dynamic_cast<const plat::RectTransform*>(&hint->transform());
    if (rect == nullptr) continue;
    const auto corners = rect->getWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre; it is used directly as
    // a screen point.
    const plat::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    if (!onScreen(centre)) continue;
    const auto* button = dynamic_cast<const plat::Button*>(plat::UiEventSystem::controlAt(centre));
    // The cast gives null both when nothing lies at the point and when the control there is not a
    // button.
    if (button == nullptr || !button->interactable()) continue;
    const plat::Transform& pressed = button->transform();
    // Without this check, a hint beneath another button would be offered and the tap would press
    // that other button.
    if (&pressed != &hint->transform() && !hint->transform().isChildOf(pressed)) continue;
    offered.push_back({hint->action, centre});
  }
  return offered;
}

}  // namespace app
