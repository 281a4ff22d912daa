#pragma once
// The first level's guiding hand (states Game and Destruction). When it wakes
// with the hand shown (the start screen shows it on the very first level
// start), taps may not fire, the destruction radius is the tutorial's and the
// rope pull is half again stronger, and the hand and the overlay's hole sit
// over the tutorial point. A tap whose ray hits the "TutorialPoint" layer (over
// the UI or not) permits firing, hides them and ends the tutorial; the raised
// radius and pull stay for the level. Otherwise nothing changes.

#include "bridge/input/input_listener_comp.hpp"
#include "ecs/entity.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/level/level_settings.hpp"
#include "game/tutorial/first_level_tut_comp.hpp"

namespace TheGame::Scripts {

class FirstLevelTutorialSystem : public Nuvak::Ecs::System {
 public:
  using InputListenerComp = Nuvak::NuvakEcsYondraIntegration::Input::InputListenerComp;

  Nuvak::Ecs::Filter<FirstLevelTutComp, InputListenerComp> tutFilter;
  LevelSettings* levelSettings = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("tutFilter", tutFilter);
    v("levelSettings", levelSettings);
  }

  void Awake() override;
  void Update() override;

  static void Init(FirstLevelTutComp& tutorial);
  static void CheckUpdate(Nuvak::Ecs::Entity entity, FirstLevelTutComp& tutorial,
                          InputListenerComp& listener);
};

}  // namespace TheGame::Scripts
