#pragma once
// The level-failed popup's restart button (state LevelFailed): the first click
// asks for the Retry interstitial; when it closes (or at once when none plays)
// the level's collected coins go into the saved currency, the data is saved
// and the level loads again. Later clicks of the scene, and clicks after
// another level-end panel has paid out, do nothing; so does a callback that
// arrives once the level is gone.

#include "bridge/ui/button_clicked_tag.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/level/callback_guard.hpp"
#include "game/level/level_state.hpp"
#include "game/ui/restart_button_tag.hpp"

namespace TheGame::Scripts::UI::LevelFailedUI {

class LevelFailedUISystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<> restartButtonFilter =
      Nuvak::Ecs::Filter<>()
          .Tag<RestartButtonTag>()
          .Tag<Nuvak::NuvakEcsYondraIntegration::UI::ButtonClickedTag>();
  LevelState* levelState = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("restartButtonFilter", restartButtonFilter);
    v("levelState", levelState);
  }

  void Update() override;
  /// Its level unloads: callbacks still to come do nothing.
  void OnDestroy() override { guard.Release(); }

 private:
  CallbackGuard guard;
};

}  // namespace TheGame::Scripts::UI::LevelFailedUI
