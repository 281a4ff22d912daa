#pragma once
// The capture-mode level end (Game). In a frame in which key 3 went down, the
// controller's coin plan is made as at a normal level end, except that a
// percentage of 0 stays 0, the remainder coin is paid even when the level
// disables coins, and the level stays in Game: the coin sound is primed and
// the controller marked CpiTransitionLevelEndTag. From then on (starting in
// that frame) one coin a frame is spawned at a broken fragment (at the
// building when none broke), its sound paced as in the normal payout; after
// the last one the bar is hidden and LevelCompleteEvent {delay 0} or
// LevelFailedEvent {failCount 0, delay 0} is sent, with no interstitial and
// the run's fail count untouched.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/capture/cpi_transition_level_end_tag.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/level_settings.hpp"
#include "platform/input/key_code.hpp"
#include "shell/levels/prefab_references.hpp"

namespace TheGame::Scripts::cpiScripts {

class CpiLevelEnd : public Nuvak::Ecs::System {
 public:
  static constexpr plat::KeyCode EndKey = plat::KeyCode::Alpha3;

  Nuvak::Ecs::Filter<Controller::Components::ControllerComp> controllerFilter =
      Nuvak::Ecs::Filter<Controller::Components::ControllerComp>().ExcludeTag<CpiTransitionLevelEndTag>();
  Nuvak::Ecs::Filter<Controller::Components::ControllerComp> controllerTransitionFilter =
      Nuvak::Ecs::Filter<Controller::Components::ControllerComp>().Tag<CpiTransitionLevelEndTag>();
  LevelSettings* levelSettings = nullptr;
  PrefabReferences* prefabReferences = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("controllerFilter", controllerFilter);
    v("controllerTransitionFilter", controllerTransitionFilter);
    v("levelSettings", levelSettings);
    v("prefabReferences", prefabReferences);
  }

  void Update() override;

 private:
  void PayOut(Controller::Components::ControllerComp& c);
};

}  // namespace TheGame::Scripts::cpiScripts
