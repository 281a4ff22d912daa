#pragma once
// The level number and the pause button during play (states Game and
// Destruction). At wake every level-number text shows the current level and
// every pause menu is collapsed (scale 1, 0, 1). A click of a pause button
// remembers the state and opens its menu over 0.15 s; the level is Paused when
// the opening ends, and plays on until then.

#include "bridge/tween/tween_comp.hpp"
#include "bridge/ui/button_clicked_tag.hpp"
#include "bridge/ui/text_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/ui/level_no_text_tag.hpp"
#include "game/ui/pause_button_comp.hpp"

namespace TheGame::Scripts::UI::InGameUI {

class InGameUISystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<PauseButtonComp> pauseClickedFilter =
      Nuvak::Ecs::Filter<PauseButtonComp>()
          .Tag<Nuvak::NuvakEcsYondraIntegration::UI::ButtonClickedTag>()
          .Exclude<Nuvak::Tween::TweenComp>();
  Nuvak::Ecs::Filter<PauseButtonComp> pauseButtonFilter;
  Nuvak::Ecs::Filter<Nuvak::NuvakEcsYondraIntegration::UI::TextComp> levelNoTextFilter =
      Nuvak::Ecs::Filter<Nuvak::NuvakEcsYondraIntegration::UI::TextComp>().Tag<LevelNoTextTag>();

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("pauseClickedFilter", pauseClickedFilter);
    v("pauseButtonFilter", pauseButtonFilter);
    v("levelNoTextFilter", levelNoTextFilter);
  }

  void Awake() override;
  void Update() override;
};

}  // namespace TheGame::Scripts::UI::InGameUI
