#include "platform/ui/detail/ui_frame.hpp"

#include "platform/core/player.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace plat::detail {

namespace {

// After the input sample (order -1000), before anything else in the input phase.
constexpr int kUiInputOrder = -500;

}  // namespace

void installUiFrameHooks() {
  static const bool installed = [] {
    Player::addHook(
        PlayerPhase::Input,
        [] {
          Canvas::layoutAll();
          if (UiEventSystem* eventSystem = UiEventSystem::current()) eventSystem->process();
        },
        kUiInputOrder);
    Player::addHook(PlayerPhase::Layout, [] {
      Canvas::layoutAll();
      Graphic::checkCanvases();
    });
    return true;
  }();
  (void)installed;
}

}  // namespace plat::detail
