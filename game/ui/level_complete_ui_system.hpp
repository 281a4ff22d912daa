#pragma once
// The level-complete popup's continue button (state LevelCompleted): the first
// click pays the level's collected coins into the saved currency, saves and
// loads the next level. Later clicks of the scene, and clicks after another
// level-end panel has paid out, do nothing.

#include "bridge/ui/button_clicked_tag.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/level/level_state.hpp"
#include "game/ui/continue_button_tag.hpp"

namespace TheGame::Scripts::UI::LevelCompleteUI {

class LevelCompleteUISystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<> continueButtonFilter =
      Nuvak::Ecs::Filter<>()
          .Tag<ContinueButtonTag>()
          .Tag<Nuvak::NuvakEcsYondraIntegration::UI::ButtonClickedTag>();
  LevelState* levelState = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("continueButtonFilter", continueButtonFilter);
    v("levelState", levelState);
  }

  void Update() override;
};

}  // namespace TheGame::Scripts::UI::LevelCompleteUI
