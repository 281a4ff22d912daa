#pragma once
// The pause menu (state Paused), in this order each frame:
//   1. a press of the primary button that is not over a UI element (the UI
//      event system's test, for the mouse here; without an event system nothing
//      counts as over the UI) tags every pause button as clicked;
//   2. a clicked pause button closes its menu over 0.15 s, after which the
//      level returns to the state it was paused from (step 1's tags count);
//   3. a clicked settings toggle inverts its setting, recolours its icon and
//      saves the player data at once.
// A settings toggle's icon takes its setting's colour whenever the component is
// assigned (the hook is registered at PreAwake). A type outside Vibration,
// Sound and Music is a programming error (std::out_of_range).
//
// The pause menu must be authored as a full-screen raycast-target element: the
// developer and creative tools take taps while Paused, and a tap that is not
// over the UI would close the menu.

#include "bridge/tween/tween_comp.hpp"
#include "bridge/ui/button_clicked_tag.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/ui/pause_button_comp.hpp"
#include "game/ui/settings_toggle_comp.hpp"

namespace TheGame::Scripts::UI::PauseUI {

class PauseUISystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<PauseButtonComp> pauseButtonFilter;
  Nuvak::Ecs::Filter<PauseButtonComp> pauseClickedFilter =
      Nuvak::Ecs::Filter<PauseButtonComp>()
          .Tag<Nuvak::NuvakEcsYondraIntegration::UI::ButtonClickedTag>()
          .Exclude<Nuvak::Tween::TweenComp>();
  Nuvak::Ecs::Filter<SettingsToggleComp> settingChangedFilter =
      Nuvak::Ecs::Filter<SettingsToggleComp>().Tag<Nuvak::NuvakEcsYondraIntegration::UI::ButtonClickedTag>();

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("pauseButtonFilter", pauseButtonFilter);
    v("pauseClickedFilter", pauseClickedFilter);
    v("settingChangedFilter", settingChangedFilter);
  }

  void PreAwake() override;
  void Update() override;

  /// Whether the toggle's setting is on; throws std::out_of_range for an unknown type.
  static bool IsOn(SettingsToggleComp::SettingsType type);
};

}  // namespace TheGame::Scripts::UI::PauseUI
