#pragma once
// Persons running from the building (every state, capture mode or not). Once
// the controller's destruction percentage is above 1, each person with
// RunPersonComp starts its run animation ("PersonRun", once) and moves along
// its moveDir at its speed, turning towards that direction with the
// smoothing factor of sharpness 15. A person whose scene has no controller
// never runs.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/capture/run_person_comp.hpp"

namespace TheGame::Scripts::cpiScripts {

class CpiRunPersonSystem : public Nuvak::Ecs::System {
 public:
  /// The run starts above this destruction percentage.
  static constexpr int RunStartPercentage = 1;
  static constexpr float TurnSharpness = 15.0f;

  Nuvak::Ecs::Filter<RunPersonComp> runFilter;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("runFilter", runFilter); }

  void Update() override;
};

}  // namespace TheGame::Scripts::cpiScripts
